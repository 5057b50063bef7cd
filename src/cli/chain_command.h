// The headless idiom chain searches: --chain START [--seconds S] [--max N] | [--longest], and
// --chain-survey.
#pragma once

#include "cli/command.h"

namespace jadeink::cli {

// The search the chain dialog runs, from one Chinese character (blanks around it trimmed), for
// 0 to 86400 seconds (default 10) and 1 to 9999 idioms (default 9999); prints the text the dialog
// lists, in UTF-8 with LF line breaks. Anything else is a usage error: the dialog's lenient
// reading of its edits is for typing, not for scripts.
// With --longest, the longest chain there is instead, followed by "已证明最长" or "上限 N";
// --longest with --seconds or --max is a usage error.
CommandRunner DeclareChain(CLI::App& app);

// The longest chain from every character that begins an idiom: how many starts there are, the
// share proven longest, the median and worst time, and the total.
CommandRunner DeclareChainSurvey(CLI::App& app);

}  // namespace jadeink::cli
