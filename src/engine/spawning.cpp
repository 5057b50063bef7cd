// SpawnBeads: new beads from the pool onto random empty cells.
#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

// The empty cell with exactly `emptyBefore` empty cells before it in cell order.
CellIndex NthEmptyCell(const Board& board, int emptyBefore) {
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (board.IsEmpty(cell) && emptyBefore-- == 0) return cell;
  assert(false && "fewer empty cells than counted");
  return -1;
}

Bead DealFromPool(GameState& state, CellIndex cell) {
  CharacterPool& pool = state.CharacterPool;
  assert(pool.Count > 0);
  const int entry = state.Random.Next() % pool.Count;
  state.Board.Put(cell, pool.At(entry));
  pool.RemoveAt(entry);
  return state.Board.At(cell);
}

}  // namespace

bool SpawnBeads(Game& game, TurnRecord& record, int count) {
  CellBeads dealt;
  int empty = CountEmptyCells(game.State.Board);
  if (empty == 0) {
    GameOver(game, record);
    assert(CheckConsistent(game.State));
    return false;
  }
  count = std::min(count, empty);
  for (int bead = 0; bead < count; ++bead) {
    const CellIndex cell = NthEmptyCell(game.State.Board, game.State.Random.Next() % empty);
    --empty;
    const CellBead placed{cell, DealFromPool(game.State, cell)};
    game.Hooks.BeadPlaced(placed);
    RefillTargets(game, record);
    dealt.push_back(placed);
  }
  // Cell order, as the vanish animation has them.
  std::sort(dealt.begin(), dealt.end(), [](const CellBead& a, const CellBead& b) { return a.Cell < b.Cell; });
  record.Add(BeadsDealt{std::move(dealt)});
  assert(CheckConsistent(game.State));
  return true;
}

}  // namespace jadeink::engine
