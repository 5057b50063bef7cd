// Whether an operation would deal idioms, known before it runs, so that the shell fetches the due
// idioms (a database query) only for a turn that reads them.
#pragma once

#include <functional>

#include "engine/game.h"

namespace jadeink::engine {

// Whether `operation` appends to the TargetList, the one step that reads DueRecords. It runs on a
// copy of the game that no hook hears and that holds no due idioms; up to the first append that
// copy deals the same beads and draws the same numbers as the game would, so the answer is exact.
// `game` itself is untouched.
bool WouldDeal(const Game& game, const std::function<void(Game&)>& operation);

}  // namespace jadeink::engine
