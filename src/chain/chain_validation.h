// ValidChainLength: how much of the chain array still forms a proper chain after a search.
#pragma once

#include <span>

#include "chain/types.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

// The number of leading entries, at most `searchLength`, in which each idiom begins with the
// character that ends the one before and no record occurs twice. 0 when the search found nothing.
int ValidChainLength(const dictionary::IdiomTable& table, std::span<const RecordNumber> chain,
                     int searchLength);

}  // namespace jadeink::chain
