// The engine's internal steps, which the player's operations chain into a turn; each adds what it
// does to the turn's record. Only the engine's own files and its tests use them.
#pragma once

#include "engine/game.h"
#include "engine/turn_record.h"

namespace jadeink::engine {

// targets.cpp: offers new idioms while the pool has room for four more characters.
void RefillTargets(Game& game, TurnRecord& record);

// spawning.cpp: deals up to `count` beads from the pool onto random empty cells; false (and the game's end)
// when no cell is empty.
bool SpawnBeads(Game& game, TurnRecord& record, int count);

// clearing.cpp: one detection pass; returns the number of cells removed.
int ClearIdioms(Game& game, TurnRecord& record);

// move.cpp: the end of a move that cleared nothing: 3 or 4 new beads, a detection pass, a full
// board's end.
void DealAfterQuietMove(Game& game, TurnRecord& record);
// The board is full: the game-over effect, and the record says the game is over; the window offers
// the score once the record has been shown. Nothing is left to take back.
void GameOver(Game& game, TurnRecord& record);

}  // namespace jadeink::engine
