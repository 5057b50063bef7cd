// The idiom table and its regional scripts as the program embeds them, loaded once per test
// program, as the program loads them.
#pragma once

#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_table.h"

namespace jadeink::testing {

// A load error ends the test program with the loader's reason.
const dictionary::IdiomTable& ShippedTable();
const dictionary::IdiomScripts& ShippedScripts();

}  // namespace jadeink::testing
