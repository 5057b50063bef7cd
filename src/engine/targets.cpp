// RefillTargets: offers new idioms while the pool has room for four more characters.
#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

bool IsListed(const std::vector<TargetEntry>& targets, int record) {
  return std::any_of(targets.begin(), targets.end(),
                     [record](const TargetEntry& entry) { return entry.Record == record; });
}

// The due records that may be dealt now: records of the table not in the TargetList, each once.
std::vector<int> DealableDue(const Game& game, const std::vector<int>& due) {
  std::vector<int> dealable;
  for (const int record : due) {
    const bool inTable = record >= 0 && record < game.Table.RecordCount();
    if (inTable && !IsListed(game.State.TargetList, record) &&
        std::find(dealable.begin(), dealable.end(), record) == dealable.end())
      dealable.push_back(record);
  }
  return dealable;
}

// A due idiom with probability one half when one can be dealt, otherwise any record. The coin is
// drawn only when there is a due idiom to deal, so that without one the game draws exactly what
// it always drew.
int DrawRecord(Game& game, const std::vector<int>& due) {
  Random& random = game.State.Random;
  const std::vector<int> dealable = DealableDue(game, due);
  if (!dealable.empty() && random.Next() % 2 == 0)
    return dealable[static_cast<std::size_t>(random.Next()) % dealable.size()];
  return random.Next() % game.Table.RecordCount();
}

bool HasRoomForIdiom(const GameState& state) { return state.CharacterPool.Count + 3 < state.PoolCapacity; }

void AppendTargets(Game& game, TurnRecord& record) {
  GameState& state = game.State;
  const std::vector<int>& due = game.DueRecords;
  while (HasRoomForIdiom(state)) {
    const int drawn = DrawRecord(game, due);
    const TargetEntry entry{drawn, state.NextColour};
    state.TargetList.push_back(entry);
    for (int position = 0; position < 4; ++position)
      state.CharacterPool.Append(game.Table.Character(drawn, position), state.NextColour, {drawn, position});
    state.NextColour = state.NextColour % ColourCount + 1;
    game.Hooks.TargetAppended(entry);
  }
  record.Add(TargetsChanged{state.TargetList});
}

}  // namespace

void RefillTargets(Game& game, TurnRecord& record) {
  if (HasRoomForIdiom(game.State)) AppendTargets(game, record);
  assert(CheckConsistent(game.State));
}

}  // namespace jadeink::engine
