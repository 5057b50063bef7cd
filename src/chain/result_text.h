// The text of a found chain as the dialog lists it: a count line, then four idioms to a line.
#pragma once

#include <span>
#include <string>

#include "chain/longest_chain.h"
#include "chain/types.h"
#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

enum class LineBreak { CrLf, Lf };

// "总共<n>个", a line break and a space; then a space and the idiom for each of the n idioms,
// with a line break and a space after every fourth. GBK bytes, CR LF line breaks.
std::string ResultTextGbk(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms);

// The text above without its count, from the line break on, in UTF-8: the window puts the count
// line in the player's language before it.
std::string IdiomLinesUtf8(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms,
                           LineBreak lineBreak);

// The same text in UTF-8; LF suits text widgets and terminals, which show CR LF no differently.
std::string ResultTextUtf8(const dictionary::IdiomTable& table, std::span<const RecordNumber> idioms,
                           LineBreak lineBreak);

// A longest chain's text in UTF-8: the text above, a line break, and "已证明最长" when the chain
// reaches its bound, else "上限 " and the bound.
std::string LongestResultTextUtf8(const dictionary::IdiomTable& table, const LongestChain& chain,
                                  LineBreak lineBreak);

// The UTF-8 texts above in the reader's script: the idioms, and the words around them, as that
// script writes them ("總共", "個", "已證明最長" in the traditional ones).
std::string IdiomLinesUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           std::span<const RecordNumber> idioms, LineBreak lineBreak);
std::string ResultTextUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           std::span<const RecordNumber> idioms, LineBreak lineBreak);
std::string LongestResultTextUtf8(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                                  const LongestChain& chain, LineBreak lineBreak);

}  // namespace jadeink::chain
