// TurnRecord's questions about its events.
#include "engine/turn_record.h"

#include <algorithm>

namespace jadeink::engine {

bool TurnRecord::GameOver() const {
  return std::any_of(Events.begin(), Events.end(),
                     [](const TurnEvent& event) { return std::holds_alternative<GameEnded>(event); });
}

}  // namespace jadeink::engine
