// The player's operations on a game. Each finishes its whole change of the state (asserting its
// consistency) before it returns, and returns what happened, for the window to show on its own clock.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/game.h"
#include "engine/turn_record.h"

namespace jadeink::engine {

// new_game.cpp: resets the state and deals eight beads; the shell passes the millisecond clock.
TurnRecord NewGame(Game& game, std::uint64_t seed);
// Puts in play a game kept from an earlier run, whose consistency its reader has checked: the board
// shows empty, the list and bonus count are told, and its beads appear as a deal's do.
TurnRecord ResumeGame(Game& game, GameState kept);

// move.cpp: the player's move, which the front end hands over as cells (0 to 80).
// PickUp selects the cell when it holds a bead; on an empty cell it keeps the selection, so that a
// release there can complete the move. Returns the selected cell afterwards (-1: none).
CellIndex PickUp(Game& game, CellIndex cell);
// The preview over `cell`: MovePath becomes the path from the selected bead to it, or no path over a
// bead or an unreachable cell. Returns the path to light once the old preview is taken off (no path:
// light nothing), or nothing when MovePath stays as it is and nothing needs redrawing.
std::optional<Path> PreviewPath(Game& game, CellIndex cell);
// Puts the selected bead back where it stands: nothing is selected, no path is previewed.
void PutBack(Game& game);

enum class MoveOutcome {
  Moved,            // the bead moved; the record holds the move and all that followed it
  NothingPickedUp,  // no bead is selected (or the selected bead is gone): nothing happened
  CellTaken,        // the released cell holds a bead: nothing happened
  NoPath,           // the selected bead cannot reach the released cell: nothing happened
};
struct MoveResult {
  MoveOutcome Outcome = MoveOutcome::NothingPickedUp;
  TurnRecord Record;
};
// The release over `cell`: moves only to an empty cell, from a selected cell that still holds a
// bead, along the stored path between the two; then clears, or deals when nothing cleared.
MoveResult CompleteMoveTo(Game& game, CellIndex cell);

// bonus.cpp: spends a bonus on TargetList entry `selectedEntry` (-1: none selected); a bonus that
// empties the board then deals as a move that clears nothing, since no move would be left. An empty
// record: no bonus was left or no entry was selected, and nothing happened.
TurnRecord UseBonus(Game& game, int selectedEntry);

// undo.cpp: takes back the last turn (a move with all that followed it, or a spent bonus): board,
// list, pool, score, bonuses and the random generator, so that the same move deals the same beads
// again. One turn only; an empty record when there is none to take back.
bool CanUndo(const Game& game);
TurnRecord Undo(Game& game);

// The score of a finished game has entered the high-score table: it reads 0 from now on, so that a
// new game or the window's closing does not offer it a second time.
void ScoreEntered(Game& game);

}  // namespace jadeink::engine
