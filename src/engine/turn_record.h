// TurnRecord: what one operation did, in the order it happened, for the window to play back.
#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "engine/game_state.h"
#include "engine/path.h"
#include "engine/types.h"

namespace jadeink::engine {

// The bead travelled from the path's first cell to its last.
struct BeadMoved {
  engine::Bead Bead;
  engine::Path Path;
};
// These beads vanished, as they stood before their removal.
struct BeadsVanished {
  CellBeads Beads;
};
// These beads were dealt onto empty cells.
struct BeadsDealt {
  CellBeads Beads;
};
// The whole board changed at once (a new game's empty board, a resumed or taken-back one).
struct BoardReplaced {
  engine::Board Board;
};
// Entries were appended to or removed from the TargetList; the list as it stands then.
struct TargetsChanged {
  std::vector<TargetEntry> Entries;
};
struct BonusCountChanged {
  int BonusCount = 0;
};
// The hint line shows this record's explanation line.
struct ExplanationShown {
  int Record = 0;
};
struct EffectPlayed {
  engine::Effect Effect = engine::Effect::Appear;
  bool StopFirst = false;
};
// The board is full: the game is over once the events before this one have been shown.
struct GameEnded {};

using TurnEvent = std::variant<BeadMoved, BeadsVanished, BeadsDealt, BoardReplaced, TargetsChanged,
                               BonusCountChanged, ExplanationShown, EffectPlayed, GameEnded>;

// The events of one operation, in order. The state the operation left is already complete when
// the record is handed over; the events only say how it got there.
struct TurnRecord {
  std::vector<TurnEvent> Events;

  bool Empty() const { return Events.empty(); }
  bool GameOver() const;
  template <typename Event>
  void Add(Event event) {
    Events.emplace_back(std::move(event));
  }
};

}  // namespace jadeink::engine
