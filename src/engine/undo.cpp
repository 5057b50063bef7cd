// Undo: the game goes back to the state before its last turn, random generator included.
#include <cassert>
#include <utility>

#include "engine/operations.h"

namespace jadeink::engine {

bool CanUndo(const Game& game) { return game.BeforeLastTurn.has_value(); }

// Nothing is selected afterwards: the bead the player held may no longer stand where it stood.
TurnRecord Undo(Game& game) {
  if (!CanUndo(game)) return {};
  GameState& state = game.State;
  state = std::move(*game.BeforeLastTurn);
  game.BeforeLastTurn.reset();
  state.SelectedCell = -1;
  state.MovePath = Path();
  TurnRecord record;
  record.Add(BoardReplaced{state.Board});
  record.Add(TargetsChanged{state.TargetList});
  record.Add(BonusCountChanged{state.BonusCount});
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
  return record;
}

}  // namespace jadeink::engine
