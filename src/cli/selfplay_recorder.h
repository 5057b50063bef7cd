// Hooks for --selfplay: no pictures or sounds, just a record of what one step of play did.
#pragma once

#include <vector>

#include "engine/game_state.h"
#include "engine/hooks.h"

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

  void AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) override;
  void ShowExplanation(int record) override { hintRecord_ = record; }
  bool CheckHighScore() override;
  void BeadPlaced(const engine::CellBead& placed) override { step_.spawned.push_back(placed); }
  void TargetAppended(const engine::TargetEntry& entry) override { step_.appended.push_back(entry); }
  void PassFinished(const engine::CellMask& removed) override;

 private:
  StepRecord step_;
  int hintRecord_ = -1;
};

}  // namespace jadeink::cli
