// The headless idiom chain search: --chain START [--seconds S] [--max N].
#pragma once

#include "cli/command.h"

namespace jadeink::cli {

// The search the chain dialog runs, from one Chinese character (blanks around it trimmed), for
// 0 to 86400 seconds (default 10) and 1 to 9999 idioms (default 9999); prints the text the dialog
// lists, in UTF-8 with LF line breaks. Anything else is a usage error: the dialog's lenient
// reading of its edits is for typing, not for scripts.
CommandRunner DeclareChain(CLI::App& app);

}  // namespace jadeink::cli
