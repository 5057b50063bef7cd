// The engine's only way out: the moments at which the view, the audio and the records take part.
// Every hook does nothing by default, so tests and the command line override only what they watch.
// A hook that shows something is handed the values it shows, so that what it draws never depends
// on whether the engine changes the Board before or after calling it.
#pragma once

#include <vector>

#include "engine/path.h"
#include "engine/types.h"

namespace jadeink::engine {

class GameHooks {
 public:
  virtual ~GameHooks() = default;

  virtual void RepaintBoard() {}
  // Vanish: the beads as they stood before their removal; appear: the beads just dealt. Returns
  // when the last frame is shown.
  virtual void AnimateCells(const CellBeads& /*beads*/, AnimateMode /*mode*/) {}
  // The bead travels from the path's first cell to its last, step by step.
  virtual void AnimateMove(const Bead& /*bead*/, const Path& /*path*/) {}
  // The bonus label shows "Bonus: " and this count.
  virtual void BonusCountChanged(int /*bonusCount*/) {}
  // The hint line shows this record's explanation line, restarting at its left position.
  virtual void ShowExplanation(int /*record*/) {}
  // Entries were appended to or removed from the TargetList; `entries` is the list now.
  virtual void TargetListChanged(const std::vector<TargetEntry>& /*entries*/) {}
  virtual void PlayEffect(Effect /*effect*/, bool /*stopFirst*/) {}
  // Offers Score to the high-score table; true when it was entered (the player named it).
  virtual bool CheckHighScore() { return false; }
  // Shows the high-score table for viewing.
  virtual void ShowHighScores() {}

  // Moments no picture needs, for recorders such as the selfplay trace.
  // A bead was dealt onto its cell; the appear animation follows later.
  virtual void BeadPlaced(const CellBead& /*placed*/) {}
  // RefillTargets appended this entry to the TargetList.
  virtual void TargetAppended(const TargetEntry& /*entry*/) {}
  // A detection pass ended; `removed` marks the cells it cleared (none when it found nothing).
  virtual void PassFinished(const CellMask& /*removed*/) {}
  // This record's idiom was cleared, by a line or by a bonus: the moment the notebook records it.
  virtual void IdiomCleared(int /*record*/) {}

  // The records of the idioms the player is due to review, which RefillTargets deals half the time
  // instead of a random record. Asked once per refill that adds an idiom; none by default, and
  // with none the game draws exactly the random numbers it draws without this hook.
  virtual std::vector<int> DueRecords() { return {}; }
  // A turn is over: a move with all that followed it, a spent bonus, or a new game's deal. The
  // state stays as it is until the player acts again: the moment the game in progress is kept.
  virtual void TurnEnded() {}
};

}  // namespace jadeink::engine
