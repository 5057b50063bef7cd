// The headless idiom chain search: --chain START [--seconds S] [--max N].
#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace jadeink::cli {

// Runs the search the chain dialog runs, with the option texts in place of its edits (defaults
// "10" and "9999"), and prints the text the dialog lists, in UTF-8 with LF line breaks.
// Exit 2 when the start is not text that GBK can encode, or on a usage error.
int ChainCommand(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace jadeink::cli
