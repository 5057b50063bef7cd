// The game kept between runs, through the main window: it comes back as it was left, closing keeps
// it without offering its score, every change is saved, a file that cannot serve gives a new game,
// and with the option off nothing of it is read or written.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "engine/operations.h"
#include "main/main_menu.h"
#include "program_fixture.h"
#include "saved_game/store/game_keeper.h"
#include "support/board_drawing.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::HighScorePlayer;
using testing::MenuItem;
using testing::PlayUntilItScores;
using testing::ResumeChanged;
using testing::ShowRunning;
using testing::Steps;
using testing::TestProgram;

// Quiet options that keep the game in `folder`; tests hand one folder to two programs in turn, so
// the second finds what the first left.
MainWindow::Options KeepingGamesIn(const QString& folder) {
  MainWindow::Options options = TestProgram::Quiet();
  options.GameFolder = folder;
  return options;
}

// The game in the folder's game.json, read as the next start reads it.
std::optional<engine::GameState> Kept(const MainWindow& window, const QString& folder) {
  // A new keeper over the same folder and the window's idiom table reads the file itself, not what
  // the window holds; nullopt when nothing can be resumed.
  return saved_game::store::GameKeeper(folder, window.Game().Table, {}).Resume();
}

TEST(ResumeWindow, AClosedGameComesBackAsItWasWithoutItsScoreOffered) {
  QTemporaryDir data;
  const QString folder = data.filePath("jadeink");
  engine::GameState left;
  {
    TestProgram first(KeepingGamesIn(folder));
    ShowRunning(first.A());
    PlayUntilItScores(first.A());
    left = first.A().Game().State;
    // Made before the close so that it counts any high-score dialog shown while closing; none
    // should appear.
    HighScorePlayer table;
    // Cleared here so that only the steps of closing and destruction are compared.
    first.steps.clear();
    first.A().close();
    first.DestroyWindows();
    EXPECT_EQ(first.steps, Steps({"SaveGame", "SaveRecords"}));
    EXPECT_EQ(table.shown, 0);
  }
  TestProgram second(KeepingGamesIn(folder));
  MainWindow& window = second.A();
  ShowRunning(window);
  const engine::GameState& resumed = window.Game().State;
  EXPECT_EQ(resumed.Board.Chars, left.Board.Chars);
  EXPECT_EQ(resumed.Board.Colours, left.Board.Colours);
  EXPECT_EQ(resumed.TargetList, left.TargetList);
  EXPECT_EQ(resumed.Score, left.Score);
  // The random state comes back too, so the deals after resuming are the ones the first run would
  // have made.
  EXPECT_EQ(resumed.Random.State(), left.Random.State());
  EXPECT_EQ(Control<view::ScoreBox>(window, "pbScore")->DisplayedScore(), left.Score)
      << "shown at once, not run up from 0";
  EXPECT_EQ(window.Targets().count(), static_cast<int>(left.TargetList.size()));
  EXPECT_EQ(Control<QLabel>(window, "lBonus")->text(), QString("Bonus: %1").arg(left.BonusCount));
  EXPECT_TRUE(std::find(second.steps.begin(), second.steps.end(), "ResumeGame") != second.steps.end());
}

// A finished game (a full board, on which nothing can be done) is no game in progress: the next
// start deals a new game instead of resuming it.
TEST(ResumeWindow, AFinishedGameIsNotResumed) {
  QTemporaryDir data;
  const QString folder = data.filePath("jadeink");
  {
    TestProgram first(KeepingGamesIn(folder));
    ShowRunning(first.A());
    engine::GameState finished = first.A().Game().State;
    // A board full of one character leaves nothing to do; it is saved straight through a keeper,
    // over the game the window kept.
    finished.Board = jadeink::testing::DrawFullBoard("口");
    ASSERT_TRUE(saved_game::store::GameKeeper(folder, first.A().Game().Table, {}).Save(finished));
    first.DestroyWindows();
  }
  TestProgram second(KeepingGamesIn(folder));
  ShowRunning(second.A());
  // A new deal puts 8 characters on an empty board, so CellCount - 8 cells stay empty.
  EXPECT_EQ(engine::CountEmptyCells(second.A().Game().State.Board), engine::CellCount - 8) << "a new deal";
  EXPECT_TRUE(std::find(second.steps.begin(), second.steps.end(), "ResumeGame") == second.steps.end());
}

TEST(ResumeWindow, EveryChangeIsKeptAndANewGameStillOffersTheScore) {
  QTemporaryDir data;
  const QString folder = data.filePath("jadeink");
  TestProgram program(KeepingGamesIn(folder));
  MainWindow& window = program.A();
  ShowRunning(window);
  // The first deal is saved before any move is made.
  ASSERT_TRUE(Kept(window, folder)) << "the first deal is kept";

  PlayUntilItScores(window);
  EXPECT_EQ(Kept(window, folder)->Board.Chars, window.Game().State.Board.Chars);

  MenuItem(window, "miLevel3")->trigger();
  // Changing to level 3 is saved as soon as it is made; the kept game's pool capacity is then 12.
  EXPECT_EQ(Kept(window, folder)->PoolCapacity, 12);

  HighScorePlayer table;
  program.steps.clear();
  Control<QPushButton>(window, "bNewGame")->click();
  // A new game over a scored game checks the high score before anything else, unlike a close with
  // resume on.
  EXPECT_EQ(program.steps.front(), "CheckHighScore");
  // The new deal replaces the kept game at once.
  EXPECT_EQ(Kept(window, folder)->Board.Chars, window.Game().State.Board.Chars);
  EXPECT_EQ(window.Game().State.Score, 0);
}

// Play going on from a given state, after a turn that could be taken back: the board and the score
// show it at once, the level's option and item follow it, and there is nothing to take back.
TEST(ResumeWindow, PlayGoesOnFromAGivenStateWithTheWindowFollowing) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // A bonus is a turn that can be taken back, so undo is enabled before the resume.
  emit window.Targets().BonusRequested(0);
  ASSERT_TRUE(MenuItem(window, "undoItem")->isEnabled());

  // Starts from the window's own state and changes only board, level and score, so the rest stays
  // sound.
  ResumeChanged(window, [](engine::GameState& state) {
    state.Board = jadeink::testing::DrawBoard({{0, "口口"}});
    state.Level = 3;
    state.Score = 40;
  });
  EXPECT_EQ(window.Board().Shown().Chars, jadeink::testing::DrawBoard({{0, "口口"}}).Chars);
  EXPECT_EQ(Control<view::ScoreBox>(window, "pbScore")->DisplayedScore(), 40);
  EXPECT_TRUE(MenuItem(window, "miLevel3")->isChecked());
  EXPECT_EQ(window.Records().Options().Level, 3);
  EXPECT_FALSE(MenuItem(window, "undoItem")->isEnabled());
}

TEST(ResumeWindow, WithTheOptionOffNoGameIsReadOrWrittenAndClosingOffersTheScore) {
  QTemporaryDir data;
  const QString folder = data.filePath("jadeink");
  // Text that is no game; with resume off it must be neither read nor replaced.
  TestProgram::WriteFile(QDir(folder).filePath("game.json"), "not read");
  TestProgram program(KeepingGamesIn(folder));
  // Written before the window is shown; the menu item below then shows resume off.
  program.WriteProfile("[JadeInkBoard]\nresume=0\n");
  MainWindow& window = program.A();
  ShowRunning(window);
  EXPECT_FALSE(MenuItem(window, "miResume")->isChecked());
  PlayUntilItScores(window);
  program.steps.clear();
  window.close();
  program.DestroyWindows();
  // With resume off, closing offers the score and saves no game.
  EXPECT_EQ(program.steps, Steps({"CheckHighScore", "SaveRecords"}));
  // No other file appears in the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"game.json"});
  EXPECT_EQ(TestProgram::ReadFile(QDir(folder).filePath("game.json")), "not read");
  EXPECT_TRUE(TestProgram::ReadFile(program.ProfilePath()).contains("resume=0\n"));
}

TEST(ResumeWindow, SwitchingTheOptionOffOffersTheScoreAtCloseAndIsSaved) {
  QTemporaryDir data;
  TestProgram program(KeepingGamesIn(data.filePath("jadeink")));
  MainWindow& window = program.A();
  ShowRunning(window);
  ASSERT_TRUE(MenuItem(window, "miResume")->isChecked()) << "on by default";
  // Triggering the checked item turns the option off in the records at once.
  MenuItem(window, "miResume")->trigger();
  EXPECT_FALSE(window.Records().Options().Resume);
  program.steps.clear();
  window.close();
  program.DestroyWindows();
  EXPECT_EQ(program.steps, Steps({"CheckHighScore", "SaveRecords"}));
  EXPECT_TRUE(TestProgram::ReadFile(program.ProfilePath()).contains("resume=0\n"));
}

TEST(ResumeWindow, AFileThatCannotServeIsMovedAsideAndANewGameDealt) {
  QTemporaryDir data;
  const QString folder = data.filePath("jadeink");
  // A game.json cut off partway through.
  TestProgram::WriteFile(QDir(folder).filePath("game.json"), "{\"Format\": 1, \"Board\"");
  TestProgram program(KeepingGamesIn(folder));
  MainWindow& window = program.A();
  ShowRunning(window);
  const auto& chars = window.Game().State.Board.Chars;
  // A board with exactly 8 characters is a new deal, not the broken file.
  EXPECT_EQ(std::count_if(chars.begin(), chars.end(), [](auto c) { return c != 0; }), 8);
  // The unreadable file is renamed with a game.json.broken- prefix; exactly one such file must
  // hold the original bytes.
  const QStringList broken = QDir(folder).entryList({"game.json.broken-*"});
  ASSERT_EQ(broken.size(), 1);
  EXPECT_EQ(TestProgram::ReadFile(QDir(folder).filePath(broken[0])), "{\"Format\": 1, \"Board\"");
  // The hint line names the file the game was moved to.
  EXPECT_TRUE(window.Hint().lHint()->text().contains(broken[0]))
      << window.Hint().lHint()->text().toStdString();
  // The new deal is saved to game.json again.
  ASSERT_TRUE(Kept(window, folder)) << "the new game is kept";
}

}  // namespace
}  // namespace jadeink::main
