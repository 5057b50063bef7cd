// EulerTrail: one chain through a set of idioms from a start, by Hierholzer's method.
#pragma once

#include <span>
#include <vector>

#include "chain/idiom_graph.h"
#include "chain/types.h"

namespace jadeink::chain {

// The chain from `start` that uses every idiom of `idioms` connected to it, each once. The set
// must have the balance KeepMostIdioms gives it; idioms apart from the start's part are left
// out. Where the trail may go several ways, it takes a character's idioms in the order given, so
// the same set always gives the same chain.
std::vector<RecordNumber> EulerTrail(const IdiomGraph& graph, CharCode start,
                                     std::span<const RecordNumber> idioms);

}  // namespace jadeink::chain
