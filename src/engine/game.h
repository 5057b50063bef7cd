// A game in progress: the state, the idiom table it is dealt from, the inputs its deals take, the
// turn that can be taken back, and the hooks that watch it.
#pragma once

#include <optional>
#include <vector>

#include "dictionary/idiom_table.h"
#include "engine/game_state.h"
#include "engine/hooks.h"

namespace jadeink::engine {

struct Game {
  const dictionary::IdiomTable& Table;
  GameHooks& Hooks;
  GameState State;
  // The records of the idioms the player is due to review, most overdue first, which a refill deals
  // half the time instead of a random record. The shell sets them before an operation runs; with
  // none the game draws exactly the random numbers it draws without them, so a game is a function
  // of its seed, its moves and this list.
  std::vector<int> DueRecords{};
  // The state before the last turn (a move with all that followed it, or a spent bonus), while it
  // can still be taken back: none before a turn, after an undo, a new game, a resumed game or the
  // end of a game.
  std::optional<GameState> BeforeLastTurn{};
};

}  // namespace jadeink::engine
