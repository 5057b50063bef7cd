// CutExplanation: walk the text character by character so that every cut lies on a boundary.
#include "table_compiler/explanation_cut.h"

#include "dictionary/gbk.h"

namespace jadeink::table_compiler {
namespace {

// The two full-width stops as GBK bytes; a cut may land just after either of them.
constexpr std::string_view FullStop = "\xA1\xA3";
constexpr std::string_view Semicolon = "\xA3\xBB";

}  // namespace

std::string CutExplanation(std::string_view gbk, std::size_t limit) {
  if (gbk.size() <= limit) return std::string(gbk);
  std::size_t lastBoundary = 0;
  std::size_t afterLastStop = 0;
  for (std::size_t pos = 0; pos < gbk.size();) {
    const auto length =
        static_cast<std::size_t>(dictionary::GbkCharLength(static_cast<unsigned char>(gbk[pos])));
    // Stops at the first character that would end past `limit`. With `limit` 5 and three
    // double-byte characters, two fit (pos 4) and the third would end at 6, so `lastBoundary`
    // stays 4.
    if (pos + length > limit) break;
    const std::string_view character = gbk.substr(pos, length);
    pos += length;
    lastBoundary = pos;
    if (character == FullStop || character == Semicolon) afterLastStop = pos;
  }
  // A zero `afterLastStop` means no stop fitted, so the cut falls back to the last whole
  // character.
  return std::string(gbk.substr(0, afterLastStop > 0 ? afterLastStop : lastBoundary));
}

}  // namespace jadeink::table_compiler
