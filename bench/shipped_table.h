// The idiom table compiled into the program, loaded once, as the program loads it, for every
// benchmark that reads it.
#pragma once

#include "dictionary/idiom_table.h"

namespace jadeink::bench {

const dictionary::IdiomTable& ShippedTable();

}  // namespace jadeink::bench
