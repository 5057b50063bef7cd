// The bridge from the engine's hooks to the main window's widgets and services.
#pragma once

#include "engine/hooks.h"

namespace jadeink::main {

class MainWindow;

// Drawing goes to the board, texts to the labels and the list; effects and the high-score table
// go to the window's own members, where audio and records plug in.
class WindowHooks : public engine::GameHooks {
 public:
  explicit WindowHooks(MainWindow& window) : window_(window) {}

  void RepaintBoard() override;
  void AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) override;
  void AnimateMove(const engine::Bead& bead, const engine::Path& path) override;
  void BonusCountChanged(int bonusCount) override;
  void ShowExplanation(int record) override;
  void TargetListChanged(const std::vector<engine::TargetEntry>& entries) override;
  void PlayEffect(engine::Effect effect, bool stopFirst) override;
  bool CheckHighScore() override;
  void ShowHighScores() override;
  void IdiomCleared(int record) override;
  void TurnEnded() override;
  std::vector<int> DueRecords() override;

 private:
  MainWindow& window_;
};

}  // namespace jadeink::main
