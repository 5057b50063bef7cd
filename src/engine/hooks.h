// The engine's only way out: the moments at which the view, the audio and the records take part.
// Every hook does nothing by default, so tests and the command line override only what they watch.
#pragma once

#include "engine/types.h"

namespace jadeink::engine {

class GameHooks {
 public:
  virtual ~GameHooks() = default;

  virtual void RepaintBoard() {}
  // The Board holds every marked bead while this runs; it returns when the last frame is shown.
  virtual void AnimateCells(const CellMask& /*mask*/, AnimateMode /*mode*/) {}
  // Runs before the bead is moved in the Board; reads its character at the path's first cell.
  virtual void AnimateMove(ColourIndex /*colour*/, const Path& /*path*/) {}
  // The bonus label shows "Bonus: " and this count.
  virtual void BonusCountChanged(int /*bonusCount*/) {}
  // The hint line shows this record's explanation line, restarting at its left position.
  virtual void ShowExplanation(int /*record*/) {}
  // Entries were appended to or removed from the TargetList.
  virtual void TargetListChanged() {}
  virtual void PlayEffect(Effect /*effect*/, bool /*stopFirst*/) {}
  // Offers Score to the high-score table; true when it was entered (the player named it).
  virtual bool CheckHighScore() { return false; }
  // Shows the high-score table for viewing.
  virtual void ShowHighScores() {}

  // Moments no picture needs, for recorders such as the selfplay trace.
  // A bead was dealt onto this cell (the Board holds it); the appear animation follows later.
  virtual void BeadPlaced(CellIndex /*cell*/) {}
  // RefillTargets appended this entry to the TargetList.
  virtual void TargetAppended(const TargetEntry& /*entry*/) {}
  // A detection pass ended; `removed` marks the cells it cleared (none when it found nothing).
  virtual void PassFinished(const CellMask& /*removed*/) {}
  // This record's idiom was cleared, by a line or by a bonus: the moment the notebook records it.
  virtual void IdiomCleared(int /*record*/) {}
};

}  // namespace jadeink::engine
