// The moments of a turn that recorders watch: the selfplay trace and the notebook. Every hook only
// observes and does nothing by default; what the window shows comes back from each operation as its
// TurnRecord instead.
#pragma once

#include "engine/types.h"

namespace jadeink::engine {

class GameHooks {
 public:
  virtual ~GameHooks() = default;

  // A bead was dealt onto its cell; the appear animation follows later.
  virtual void BeadPlaced(const CellBead& /*placed*/) {}
  // A refill appended this entry to the TargetList.
  virtual void TargetAppended(const TargetEntry& /*entry*/) {}
  // A detection pass ended; `removed` marks the cells it cleared (none when it found nothing).
  virtual void PassFinished(const CellMask& /*removed*/) {}
  // This record's idiom was cleared, by a line or by a bonus: the moment the notebook records it.
  // Taking the turn back does not take this back: the player has met the idiom.
  virtual void IdiomCleared(int /*record*/) {}
  // A turn is over: a move with all that followed it, a spent bonus, a new game's deal or an undo.
  // The state stays as it is until the player acts again: the moment the game in progress is kept.
  virtual void TurnEnded() {}
};

}  // namespace jadeink::engine
