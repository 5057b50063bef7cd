// Formatting the chain result in GBK, and its UTF-8 form.
#include "chain/result_text.h"

#include <cassert>

#include "dictionary/gbk.h"

namespace jadeink::chain {
namespace {

// "总共" and "个" in GBK.
constexpr std::string_view Total = "\xD7\xDC\xB9\xB2";
constexpr std::string_view Piece = "\xB8\xF6";
constexpr std::string_view Break = "\r\n";

std::string IdiomLinesGbk(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms) {
  std::string text;
  text.reserve(3 + idioms.size() * 10 + idioms.size() / 4 * 3);
  text.append(Break).append(" ");
  for (std::size_t k = 0; k < idioms.size(); ++k) {
    text.append(" ").append(table.IdiomText(idioms[k]));
    if (k % 4 == 3) text.append(Break).append(" ");
  }
  return text;
}

std::string Utf8Of(std::string gbk, LineBreak lineBreak) {
  if (lineBreak == LineBreak::Lf) std::erase(gbk, '\r');
  // The table holds GBK texts only, checked when it was built.
  const auto utf8 = dictionary::GbkToUtf8(gbk);
  assert(utf8);
  return utf8.value_or(std::string());
}

}  // namespace

std::string ResultTextGbk(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms) {
  std::string text;
  text.append(Total).append(std::to_string(idioms.size())).append(Piece);
  return text.append(IdiomLinesGbk(table, idioms));
}

std::string IdiomLinesUtf8(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms,
                           LineBreak lineBreak) {
  return Utf8Of(IdiomLinesGbk(table, idioms), lineBreak);
}

std::string ResultTextUtf8(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms,
                           LineBreak lineBreak) {
  return Utf8Of(ResultTextGbk(table, idioms), lineBreak);
}

std::string LongestResultTextUtf8(const dictionary::IdiomTable& table, const LongestChain& chain,
                                  LineBreak lineBreak) {
  std::string text = ResultTextUtf8(table, chain.idioms, lineBreak);
  text.append(lineBreak == LineBreak::CrLf ? "\r\n" : "\n");
  text.append(chain.Proven() ? "已证明最长" : "上限 " + std::to_string(chain.bound));
  return text;
}

}  // namespace jadeink::chain
