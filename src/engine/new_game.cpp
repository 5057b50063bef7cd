// NewGame: resets the state and deals the first eight beads.
#include <cassert>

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

}  // namespace jadeink::engine
