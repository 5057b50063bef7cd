// The headless commands over the idiom table: --dump-table and --lookup.
#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace jadeink::cli {

// Every record as one UTF-8 line: index, idiom, pinyin, explanation, separated by tabs.
int DumpTableCommand(const Arguments& arguments, std::ostream& out, std::ostream& err);

// --lookup FOUR: the record FindIdiom reports for the four characters (any order) and its
// explanation line. Exit 1 when no idiom has them, 2 when they are not four GBK characters.
int LookupCommand(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace jadeink::cli
