// The record of an idiom typed on the command line, in any script and order, with the table it is in.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "dictionary/idiom_scripts.h"

namespace jadeink::cli {

// What a command does with the record it was given; its result is the command's exit status.
using TypedIdiomUse = std::function<int(const dictionary::IdiomScripts& scripts, int record)>;

// Checks that `text` is four GBK characters (else ExitUsage), loads the built-in table and its
// scripts (else ExitTableError) and finds the record of `text` in any script and order (else 1),
// each failure after its message on `err`; then gives `use`'s status. The table and scripts live
// only for the call, which is why they are lent rather than returned.
int WithTypedIdiom(const std::string& text, std::ostream& err, const TypedIdiomUse& use);

}  // namespace jadeink::cli
