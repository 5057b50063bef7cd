// CountEmptyCells and SpawnBeads: new beads from the pool onto random empty cells.
#include <algorithm>
#include <cassert>

#include "engine/operations.h"

namespace jadeink::engine {
namespace {

// The empty cell with exactly `emptyBefore` empty cells before it in cell order.
CellIndex NthEmptyCell(const Board& board, int emptyBefore) {
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (board.IsEmpty(cell) && emptyBefore-- == 0) return cell;
  assert(false && "fewer empty cells than counted");
  return -1;
}

void DealFromPool(GameState& state, CellIndex cell) {
  CharacterPool& pool = state.CharacterPool;
  assert(pool.Count > 0);
  const int entry = state.Random.Next() % pool.Count;
  const auto index = static_cast<std::size_t>(entry);
  state.Board.Chars[static_cast<std::size_t>(cell)] = pool.Chars[index];
  state.Board.Colours[static_cast<std::size_t>(cell)] = pool.Colours[index];
  pool.RemoveAt(entry);
}

}  // namespace

int CountEmptyCells(const Board& board) {
  return static_cast<int>(std::count(board.Chars.begin(), board.Chars.end(), CharCode{0}));
}

bool SpawnBeads(Game& game, int count) {
  CellMask mask{};
  int empty = CountEmptyCells(game.State.Board);
  if (empty == 0) {
    GameOver(game);
    assert(game.State.IsConsistent());
    return false;
  }
  count = std::min(count, empty);
  for (int bead = 0; bead < count; ++bead) {
    const CellIndex cell = NthEmptyCell(game.State.Board, game.State.Random.Next() % empty);
    --empty;
    DealFromPool(game.State, cell);
    game.Hooks.BeadPlaced(cell);
    RefillTargets(game);
    mask[static_cast<std::size_t>(cell)] = 1;
  }
  game.Hooks.AnimateCells(mask, AnimateMode::Appear);
  assert(game.State.IsConsistent());
  return true;
}

}  // namespace jadeink::engine
