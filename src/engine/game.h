// A game in progress: the state, the idiom table it is dealt from, and the hooks it reports to.
#pragma once

#include "dictionary/idiom_table.h"
#include "engine/game_state.h"
#include "engine/hooks.h"

namespace jadeink::engine {

struct Game {
  const dictionary::IdiomTable& Table;
  GameHooks& Hooks;
  GameState State;
};

}  // namespace jadeink::engine
