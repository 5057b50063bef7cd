// The main window TA: its components, creation, first show, close and destruction.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/idiom_table.h"
#include "engine/game.h"
#include "main/main_menu.h"
#include "main/window_hooks.h"
#include "view/bead_images.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace jadeink::view {
class BoardView;
class HintBar;
class ScoreBox;
class SkinnedFrame;
class TargetListBox;
}  // namespace jadeink::view

namespace jadeink::main {

// Creating the window loads the idiom table and throws std::runtime_error when it cannot.
// The first show runs the start-up steps, closing offers the score to the high-score table, and
// destruction writes the records back. Records, audio and the dialogs plug into the members
// marked as their seams; until they do, those steps do nothing and the order stays the same.
class TA : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    // The first game's seed; otherwise the millisecond clock, as for every game.
    std::optional<std::uint64_t> FirstGameSeed;
    // False for a window that must stay quiet (the screenshot): no effects, no music.
    bool Audio = true;
    // Told the name of each first-show, close and destroy step as it starts.
    std::function<void(std::string_view step)> StepObserver;
  };

  explicit TA(Options options);
  TA() : TA(Options{}) {}
  ~TA() override;

  engine::Game& Game() { return game_; }
  // The executable's folder with a trailing '/'; empty until the first show.
  const std::string& ExeFolder() const { return exeFolder_; }
  const view::BeadImages& Images() const { return images_; }

  void ShowBonusCount(int bonusCount);
  // Seams of the audio and the records, reached by the engine's hooks and the commands.
  void PlayEffect(engine::Effect effect, bool stopFirst);
  bool CheckHighScore();
  void ShowHighScores();

  // The components, named as in the window's layout.
  view::SkinnedFrame* suiForm1 = nullptr;
  MainMenu MainMenu1;
  QLabel* Label1 = nullptr;
  QFrame* Panel2 = nullptr;
  view::ScoreBox* pbScore = nullptr;
  QPushButton* bNewGame = nullptr;
  QPushButton* bHighScore = nullptr;
  QLabel* lBonus = nullptr;
  view::TargetListBox* lb = nullptr;
  QFrame* Panel1 = nullptr;
  view::BoardView* pb = nullptr;
  view::HintBar* pnlHint = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static dictionary::IdiomTable LoadIdiomTable();
  void BuildWindow();
  void BuildComponents();
  void PlaceComponents();
  void ConnectEvents();

  void FormShow();
  void TakeExeFolder();
  void LoadRecords();
  void CollectMusicFiles();
  void PrepareBeadImages();
  void StartFirstGame();
  void StartMusicThread();
  void FormClose();
  void FormDestroy();
  void SaveRecords();

  void Timer1Timer();
  void FormMouseWheel(QPoint globalPosition);
  void suitemplbDblClick(int row);
  void bHighScoreMouseEnter();
  void Step(std::string_view name) const;

  Options options_;
  // Loaded first: the game, and through it the board and the list, are views of the table.
  dictionary::IdiomTable table_;
  WindowHooks hooks_;
  engine::Game game_;
  // The tile set il, the digits img0_9 and the LitTiles, released with the window.
  view::BeadImages images_;
  std::string exeFolder_;
  bool shown_ = false;
};

}  // namespace jadeink::main
