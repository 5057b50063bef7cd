// The engine's observing hooks, handed to the main window: the notebook's record of a cleared idiom
// and the game kept after every turn.
#pragma once

#include "engine/hooks.h"

namespace jadeink::main {

class MainWindow;

class WindowHooks : public engine::GameHooks {
 public:
  explicit WindowHooks(MainWindow& window) : window_(window) {}

  void IdiomCleared(int record) override;
  void TurnEnded() override;

 private:
  MainWindow& window_;
};

}  // namespace jadeink::main
