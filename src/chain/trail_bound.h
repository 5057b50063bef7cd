// KeepMostIdioms: the most idioms a chain from a start can use, as a minimum-cost flow.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "chain/idiom_graph.h"
#include "chain/types.h"

namespace jadeink::chain {

// The largest set of `candidates` in which `start` is left once more than it is entered (or as
// often, when the chain returns to it), one other character may be entered once more than it is
// left, and every other character is entered as often as it is left. Every chain from `start`
// through candidates has that shape, so the set's size bounds the chain's length; the set is a
// chain only when it also hangs together. `candidates` must all be reachable from `start`, in
// table order; the answer is in table order.
std::vector<RecordNumber> KeepMostIdioms(const IdiomGraph& graph, CharCode start,
                                         std::span<const RecordNumber> candidates);

// The same with the chain's end held to the characters marked in `ends` (one mark per
// character); nothing when no such set ends there.
std::optional<std::vector<RecordNumber>> KeepMostIdiomsEndingIn(const IdiomGraph& graph, CharCode start,
                                                                std::span<const RecordNumber> candidates,
                                                                std::span<const std::uint8_t> ends);

}  // namespace jadeink::chain
