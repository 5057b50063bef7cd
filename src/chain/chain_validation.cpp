// The check of a finished chain array, stopping at the first broken link or repeated idiom.
#include "chain/chain_validation.h"

#include <cstdint>
#include <vector>

namespace jadeink::chain {

int ValidChainLength(const dictionary::IdiomTable& table, std::span<const RecordNumber> chain,
                     int searchLength) {
  if (searchLength <= 0) return 0;
  // A flag per record finds a repeat in one pass instead of comparing with every earlier entry.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(table.RecordCount()));
  seen[static_cast<std::size_t>(chain[0])] = 1;
  int n = 1;
  for (; n < searchLength; ++n) {
    const RecordNumber record = chain[static_cast<std::size_t>(n)];
    const RecordNumber before = chain[static_cast<std::size_t>(n) - 1];
    if (table.Character(record, 0) != table.Character(before, 3)) break;
    if (seen[static_cast<std::size_t>(record)]) break;
    seen[static_cast<std::size_t>(record)] = 1;
  }
  return n;
}

}  // namespace jadeink::chain
