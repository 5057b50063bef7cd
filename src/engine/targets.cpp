// RefillTargets: offers new idioms while the pool has room for four more characters.
#include <cassert>

#include "engine/operations.h"

namespace jadeink::engine {

void RefillTargets(Game& game) {
  GameState& state = game.State;
  bool appended = false;
  while (state.CharacterPool.Count + 3 < state.PoolCapacity) {
    const int record = state.Random.Next() % game.Table.RecordCount();
    const TargetEntry entry{record, state.NextColour};
    state.TargetList.push_back(entry);
    for (int position = 0; position < 4; ++position)
      state.CharacterPool.Append(game.Table.Character(record, position), state.NextColour);
    state.NextColour = state.NextColour % ColourCount + 1;
    game.Hooks.TargetAppended(entry);
    appended = true;
  }
  if (appended) game.Hooks.TargetListChanged(state.TargetList);
  assert(CheckConsistent(state));
}

}  // namespace jadeink::engine
