// FindLongestChain: the longest chain from a start character, with a bound that proves it.
#pragma once

#include <vector>

#include "chain/idiom_graph.h"
#include "chain/types.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

// A chain and an upper bound on the length of any chain from the same start. The chain is
// proven longest only when it reaches the bound.
struct LongestChain {
  std::vector<RecordNumber> idioms;
  int bound = 0;

  int Length() const { return static_cast<int>(idioms.size()); }
  bool Proven() const { return Length() == bound; }
};

// The same table and start always give the same chain. A start that begins no idiom gives an
// empty chain with bound 0.
LongestChain FindLongestChain(const IdiomGraph& graph, CharCode start);
LongestChain FindLongestChain(const dictionary::IdiomTable& table, CharCode start);

}  // namespace jadeink::chain
