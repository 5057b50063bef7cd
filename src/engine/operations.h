// The engine's operations, each defined in the file named after its family.
#pragma once

#include <cstdint>

#include "engine/game.h"

namespace jadeink::engine {

// new_game.cpp: resets the state and deals eight beads; the shell passes the millisecond clock.
void NewGame(Game& game, std::uint64_t seed);

// targets.cpp
void RefillTargets(Game& game);

// spawning.cpp
int CountEmptyCells(const Board& board);
bool SpawnBeads(Game& game, int count);

// clearing.cpp: one detection pass; returns the number of cells removed.
int ClearIdioms(Game& game);

// turn.cpp: the pointer release at board pixel (x, y), which moves only to an empty cell, from a
// selected cell that still holds a bead, along a stored path between the two; and the end of a game.
void CompleteMove(Game& game, int x, int y);
void GameOver(Game& game);
// The end of a move that cleared nothing: 3 or 4 new beads, a detection pass, a full board's end.
void DealAfterQuietMove(Game& game);

// bonus.cpp: spends a bonus on TargetList entry `selectedEntry` (-1: none selected); a bonus that
// empties the board then deals as a move that clears nothing, since no move would be left.
void UseBonus(Game& game, int selectedEntry);

}  // namespace jadeink::engine
