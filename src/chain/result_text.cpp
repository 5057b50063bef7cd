// Formatting the chain result in GBK, and its UTF-8 form in each script.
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
  // The size is only an estimate; appending past it merely reallocates.
  text.reserve(3 + idioms.size() * 10 + idioms.size() / 4 * 3);
  text.append(Break).append(" ");
  // Idiom k is preceded by a space and followed by a break after k = 3, 7 and so on. Five idioms
  // give "\r\n ", " A B C D", "\r\n ", " E". A count divisible by four ends in a break and a
  // space, and an empty span gives just "\r\n ".
  for (std::size_t k = 0; k < idioms.size(); ++k) {
    text.append(" ").append(table.IdiomText(idioms[k]));
    if (k % 4 == 3) text.append(Break).append(" ");
  }
  return text;
}

// Removing every CR turns each CR LF into LF before conversion. The string is a by-value copy, so
// the caller's text is untouched.
std::string Utf8Of(std::string gbk, LineBreak lineBreak) {
  if (lineBreak == LineBreak::Lf) std::erase(gbk, '\r');
  // The table holds GBK texts only, checked when it was built.
  const auto utf8 = dictionary::GbkToUtf8(gbk);
  // The assert is active only in debug builds; otherwise a failed conversion yields an empty
  // string.
  assert(utf8);
  return utf8.value_or(std::string());
}

}  // namespace

std::string ResultTextGbk(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms) {
  std::string text;
  // The count is written in ASCII digits, which GBK encodes unchanged.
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

namespace {

// The chain's own words in one script.
struct Words {
  std::string_view total, piece, proven;
};

// Every script other than Simplified gets the traditional words.
Words WordsIn(dictionary::Script script) {
  if (script == dictionary::Script::Simplified) return {"总共", "个", "已证明最长"};
  return {"總共", "個", "已證明最長"};
}

std::string_view BreakOf(LineBreak lineBreak) { return lineBreak == LineBreak::CrLf ? "\r\n" : "\n"; }

std::string WithBound(std::string text, const Words& words, const LongestChain& chain, LineBreak lineBreak) {
  text.append(BreakOf(lineBreak));
  // An unproven chain shows the bound instead, with no line break after it.
  text.append(chain.Proven() ? std::string(words.proven) : "上限 " + std::to_string(chain.bound));
  return text;
}

}  // namespace

std::string LongestResultTextUtf8(const dictionary::IdiomTable& table, const LongestChain& chain,
                                  LineBreak lineBreak) {
  // The table holds simplified texts, so its words are the simplified ones.
  return WithBound(ResultTextUtf8(table, chain.idioms, lineBreak), WordsIn(dictionary::Script::Simplified),
                   chain, lineBreak);
}

std::string IdiomLinesUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           std::span<const RecordNumber> idioms, LineBreak lineBreak) {
  // Simplified text goes through the table's GBK path and its conversion. Other scripts are built
  // directly in UTF-8 from scripts.Idiom, with the same layout and break rule as IdiomLinesGbk.
  if (script == dictionary::Script::Simplified) return IdiomLinesUtf8(scripts.Table(), idioms, lineBreak);
  std::string text;
  text.append(BreakOf(lineBreak)).append(" ");
  for (std::size_t k = 0; k < idioms.size(); ++k) {
    text.append(" ").append(scripts.Idiom(idioms[k], script));
    if (k % 4 == 3) text.append(BreakOf(lineBreak)).append(" ");
  }
  return text;
}

std::string ResultTextUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           std::span<const RecordNumber> idioms, LineBreak lineBreak) {
  const Words words = WordsIn(script);
  std::string text;
  text.append(words.total).append(std::to_string(idioms.size())).append(words.piece);
  return text.append(IdiomLinesUtf8(scripts, script, idioms, lineBreak));
}

std::string LongestResultTextUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                                  const LongestChain& chain, LineBreak lineBreak) {
  return WithBound(ResultTextUtf8(scripts, script, chain.idioms, lineBreak), WordsIn(script), chain,
                   lineBreak);
}

}  // namespace jadeink::chain
