// The engine's operations, each defined in the file named after its family.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/game.h"

namespace jadeink::engine {

// new_game.cpp: resets the state and deals eight beads; the shell passes the millisecond clock.
void NewGame(Game& game, std::uint64_t seed);
// Puts in play a game kept from an earlier run, whose consistency its reader has checked: the view
// is told its list and bonus count, and its beads appear on empty tiles as a deal's do.
void ResumeGame(Game& game, GameState kept);

// targets.cpp
void RefillTargets(Game& game);

// spawning.cpp
int CountEmptyCells(const Board& board);
bool SpawnBeads(Game& game, int count);

// clearing.cpp: one detection pass; returns the number of cells removed.
int ClearIdioms(Game& game);

// turn.cpp: the player's move, which the front end hands over as cells (0 to 80), and the end of
// a game. PickUp selects the cell when it holds a bead; on an empty cell it keeps the selection,
// so that a release there can complete the move.
void PickUp(Game& game, CellIndex cell);
// The preview over `cell`: MovePath becomes the path from the selected bead to it, or no path
// over a bead or an unreachable cell. Returns the path to light once the old preview is taken off
// (no path: light nothing), or nothing when MovePath stays as it is and nothing needs redrawing.
std::optional<Path> PreviewPath(Game& game, CellIndex cell);
// The release over `cell`: moves only to an empty cell, from a selected cell that still holds a
// bead, along the stored path between the two; then clears, or deals when nothing cleared.
void CompleteMoveTo(Game& game, CellIndex cell);
// Puts the selected bead back where it stands: nothing is selected, no path is previewed.
void PutBack(Game& game);
void GameOver(Game& game);
// The end of a move that cleared nothing: 3 or 4 new beads, a detection pass, a full board's end.
void DealAfterQuietMove(Game& game);

// bonus.cpp: spends a bonus on TargetList entry `selectedEntry` (-1: none selected); a bonus that
// empties the board then deals as a move that clears nothing, since no move would be left.
void UseBonus(Game& game, int selectedEntry);

}  // namespace jadeink::engine
