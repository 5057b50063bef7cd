// The chain's result as the dialog's memo shows it, its own lines in the player's language.
#pragma once

#include <QString>
#include <span>

#include "chain/longest_chain.h"
#include "chain/types.h"
#include "dictionary/idiom_scripts.h"

namespace jadeink::chain::dialog {

// The count line ("总共<n>个" in Chinese), then the idioms in `script` as ResultTextGbk lays them
// out; LF line breaks.
QString ShownResult(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                    std::span<const RecordNumber> idioms);

// The text above and a line with the verdict: "已证明最长" when the chain reaches its bound,
// else "上限 " and the bound.
QString ShownLongestResult(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           const LongestChain& chain);

}  // namespace jadeink::chain::dialog
