// NewGame: resets the state and deals the first eight beads; ResumeGame: takes a kept one.
#include <cassert>
#include <utility>

#include "engine/operations.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

// Marks each cell that holds a bead with 1 and each empty cell with 0, so BeadsAt returns every
// bead on the board in cell order.
CellMask OccupiedCells(const Board& board) {
  CellMask occupied{};
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    occupied[static_cast<std::size_t>(cell)] = board.IsEmpty(cell) ? 0 : 1;
  return occupied;
}

}  // namespace

TurnRecord NewGame(Game& game, std::uint64_t seed) {
  GameState& state = game.State;
  TurnRecord record;
  // A new game has no turn to take back, so undo cannot return to the old game.
  game.BeforeLastTurn.reset();
  state.Random.Seed(seed);
  // Drawn right after seeding, so a seed fixes the first colour (1 to ColourCount) and every draw
  // after it.
  state.NextColour = state.Random.Next() % ColourCount + 1;
  state.CharacterPool.Count = 0;
  state.TargetList.clear();
  record.Add(TargetsChanged{state.TargetList});
  // With the pool and list emptied, the refill starts over from an empty pool.
  RefillTargets(game, record);
  state.PoolAtLevelChange = state.PoolCapacity;
  state.SelectedCell = -1;
  state.Board = Board{};
  state.MovePath = Path();
  state.Score = 0;
  state.BonusMark = 0;
  record.Add(BoardReplaced{state.Board});
  SpawnBeads(game, record, 8);
  state.BonusCount = StartingBonuses;
  record.Add(BonusCountChanged{state.BonusCount});
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
  return record;
}

TurnRecord ResumeGame(Game& game, GameState kept) {
  GameState& state = game.State;
  state = std::move(kept);
  game.BeforeLastTurn.reset();
  TurnRecord record;
  // An empty board, not the kept one, so the kept beads arrive only through the BeadsDealt below.
  record.Add(BoardReplaced{Board{}});
  record.Add(TargetsChanged{state.TargetList});
  record.Add(BonusCountChanged{state.BonusCount});
  record.Add(BeadsDealt{BeadsAt(state.Board, OccupiedCells(state.Board))});
  assert(CheckConsistent(state));
  return record;
}

}  // namespace jadeink::engine
