// NewGame: resets the state and deals the first eight beads; ResumeGame: takes a kept one.
#include <cassert>
#include <utility>

#include "engine/operations.h"

namespace jadeink::engine {

void NewGame(Game& game, std::uint64_t seed) {
  GameState& state = game.State;
  state.Random.Seed(seed);
  state.NextColour = state.Random.Next() % ColourCount + 1;
  state.CharacterPool.Count = 0;
  state.TargetList.clear();
  game.Hooks.TargetListChanged(state.TargetList);
  RefillTargets(game);
  state.PoolAtLevelChange = state.PoolCapacity;
  state.SelectedCell = -1;
  state.Board = Board{};
  state.MovePath = Path();
  state.Score = 0;
  state.BonusMark = 0;
  game.Hooks.RepaintBoard();
  SpawnBeads(game, 8);
  state.BonusCount = StartingBonuses;
  game.Hooks.BonusCountChanged(state.BonusCount);
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
}

void ResumeGame(Game& game, GameState kept) {
  GameState& state = game.State;
  const Board board = kept.Board;
  state = std::move(kept);
  state.Board = Board{};
  game.Hooks.RepaintBoard();
  game.Hooks.TargetListChanged(state.TargetList);
  game.Hooks.BonusCountChanged(state.BonusCount);
  state.Board = board;
  CellMask occupied{};
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    occupied[static_cast<std::size_t>(cell)] = board.IsEmpty(cell) ? 0 : 1;
  game.Hooks.AnimateCells(BeadsAt(board, occupied), AnimateMode::Appear);
  assert(CheckConsistent(state));
}

}  // namespace jadeink::engine
