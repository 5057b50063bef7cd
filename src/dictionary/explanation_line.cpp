// ExplanationLine: the full stop is added only when the explanation lacks one.
#include "dictionary/explanation_line.h"

#include "dictionary/gbk.h"

namespace jadeink::dictionary {
namespace {
// GBK bytes of the full-width colon and full stop. The line is assembled in GBK and converted only
// by ExplanationLineUtf8.
constexpr std::string_view GbkFullWidthColon = "\xA3\xBA";
constexpr std::string_view GbkFullStop = "\xA1\xA3";
}  // namespace

std::string ExplanationLine(const IdiomTable& table, int record) {
  const std::string_view explanation = table.Explanation(record);
  std::string line;
  // The 8 extra bytes cover the separators: colon 2, ", " 2 and full stop 2, which total 6.
  line.reserve(IdiomTextSize + PinyinFieldSize + ExplanationFieldSize + 8);
  line.append(table.IdiomText(record)).append(GbkFullWidthColon).append(table.Pinyin(record));
  line.append(", ").append(explanation);
  // The comparison is on bytes, so an explanation already ending in the GBK full stop does not get
  // a second one.
  if (!explanation.ends_with(GbkFullStop)) line.append(GbkFullStop);
  return line;
}

std::string ExplanationLineUtf8(const IdiomTable& table, int record) {
  // An empty string is returned if the conversion fails.
  return GbkToUtf8(ExplanationLine(table, record)).value_or(std::string());
}

}  // namespace jadeink::dictionary
