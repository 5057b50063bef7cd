// The origins of beads that come without one: a game kept before beads carried theirs.
#pragma once

#include "dictionary/idiom_table.h"
#include "engine/game_state.h"

namespace jadeink::engine {

// The origin names a record of the table whose idiom holds the bead's character at its position.
bool OriginFits(const dictionary::IdiomTable& table, const Bead& bead);

// Gives every bead on the board and in the pool whose origin is not known (Record -1) the likeliest
// one: a listed idiom of its colour that holds its character, else any listed idiom that does,
// else the first idiom of the table that does. Only how the bead is written depends on it.
void FillUnknownOrigins(GameState& state, const dictionary::IdiomTable& table);

}  // namespace jadeink::engine
