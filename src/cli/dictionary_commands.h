// The headless commands over the idiom table: --dump-table and --lookup.
#pragma once

#include <ostream>
#include <string>

#include "cli/command.h"
#include "dictionary/script.h"

namespace jadeink::cli {

// Every record as one UTF-8 line: index, idiom, pinyin, explanation, separated by tabs.
int DumpTable(std::ostream& out, std::ostream& err);

// The record FindIdiom reports for the four characters (any order, simplified or either region's
// traditional forms: see TypedIdiomIndex) and its explanation line in `script`. Exit 1 when no
// idiom has them, 2 when they are not four GBK characters.
int Lookup(const std::string& text, dictionary::Script script, std::ostream& out, std::ostream& err);

CommandRunner DeclareDumpTable(CLI::App& app);
CommandRunner DeclareLookup(CLI::App& app);

}  // namespace jadeink::cli
