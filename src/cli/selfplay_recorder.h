// What --selfplay keeps of a step: the engine's hooks and the turn's record, with no pictures or sounds.
#pragma once

#include <vector>

#include "engine/game_state.h"
#include "engine/hooks.h"
#include "engine/turn_record.h"

namespace jadeink::cli {

// What happened during one NewGame, move or bonus move.
struct StepRecord {
  std::vector<std::vector<engine::CellIndex>> passes;  // cells each ClearIdioms pass removed
  std::vector<engine::CellIndex> vanished;             // cells of the last vanish animation
  engine::CellBeads spawned;
  std::vector<engine::TargetEntry> appended;
  bool gameOver = false;

  int IdiomsCleared() const;
};

class SelfplayRecorder : public engine::GameHooks {
 public:
  void BeginStep() { step_ = StepRecord{}; }
  const StepRecord& Step() const { return step_; }
  // The record whose explanation the hint line shows; -1 before any.
  int HintRecord() const { return hintRecord_; }

  // The step's turn record: the cells of its last vanish, the explanation shown, the game's end.
  // The selfplay has no high-score table: the score of a finished game is never entered and stays.
  void Read(const engine::TurnRecord& record);
  void BeadPlaced(const engine::CellBead& placed) override { step_.spawned.push_back(placed); }
  void TargetAppended(const engine::TargetEntry& entry) override { step_.appended.push_back(entry); }
  void PassFinished(const engine::CellMask& removed) override;

 private:
  StepRecord step_;
  int hintRecord_ = -1;
};

}  // namespace jadeink::cli
