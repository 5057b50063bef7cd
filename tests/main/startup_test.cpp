// Start-up and shutdown with the records: the main window alone, the options and the table loaded
// at the first show, the score offered at the close, everything saved as the window goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "dictionary/gbk.h"
#include "engine/operations.h"
#include "main/about_dialog.h"
#include "main/termination_watcher.h"
#include "program_fixture.h"
#include "records/player_name.h"
#include "support/wait_until.h"

namespace jadeink::main {
namespace {

using testing::HighScorePlayer;
using testing::MenuItem;
using testing::ResumeWithScore;
using testing::ShowRunning;
using testing::TestProgram;

std::string Gbk(const char* utf8) { return dictionary::Utf8ToGbk(utf8).value(); }

// The text after "key=" on the key's line, as the game wrote the profile (whose only section is
// the game's in these tests); empty when there is no such line.
QString SavedOption(const TestProgram& program, const char* key) {
  QFile profile(program.ProfilePath());
  if (!profile.open(QIODevice::ReadOnly)) return {};
  const QString prefix = QString::fromLatin1(key) + '=';
  for (const QString& line : QString::fromUtf8(profile.readAll()).split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
  return {};
}

// The dialogs are made at their first use (the menu's tests), none with the window.
TEST(StartUp, MakesTheMainWindowAndNoDialog) {
  TestProgram program;
  ShowRunning(program.A());
  const WindowDialogs::Made made = program.Dialogs();
  EXPECT_EQ(made.hsBox, nullptr);
  EXPECT_EQ(made.AboutBox, nullptr);
  EXPECT_EQ(made.jlbox, nullptr);
  EXPECT_EQ(made.notebookBox, nullptr);
  EXPECT_EQ(made.reviewBox, nullptr);
  EXPECT_EQ(made.statisticsBox, nullptr);
  for (const QWidget* window : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<const QDialog*>(window), nullptr) << window->metaObject()->className();
}

// A stored level 3 scores at once, while the pool keeps the capacity of level 1 until the player
// chooses a level; options that were off stay off and go back to the profile as they came.
TEST(StartUp, StoredOptionsSetTheChecksAndTheLevelButNotThePoolCapacity) {
  TestProgram program;
  program.WriteProfile("[JadeInkBoard]\nsound=0\nmusic=0\nlevel=3\n");
  MainWindow& window = program.A();
  ShowRunning(window);
  EXPECT_FALSE(MenuItem(window, "miSound")->isChecked());
  EXPECT_FALSE(MenuItem(window, "miMusic")->isChecked());
  EXPECT_TRUE(MenuItem(window, "miLevel3")->isChecked());
  EXPECT_EQ(MenuItem(window, "miLevel3")->text(), QString::fromUtf8("难度 - 高"));
  EXPECT_EQ(window.Game().State.Level, 3);
  EXPECT_EQ(window.Game().State.PoolCapacity, 8);

  const HighScorePlayer hsBox;
  window.close();  // score 0 does not rank
  EXPECT_EQ(hsBox.shown, 0);
  EXPECT_EQ(program.Dialogs().hsBox, nullptr);
  program.DestroyWindows();
  EXPECT_EQ(SavedOption(program, "sound"), "0");
  EXPECT_EQ(SavedOption(program, "music"), "0");
  EXPECT_EQ(SavedOption(program, "level"), "3");
  EXPECT_EQ(TestProgram::ReadFile(program.HighScorePath()).size(), 920);
  EXPECT_EQ(program.SavedTable().Rows[0].EntryScore, 1182);  // the built-in table
}

// A start that fails after the main window was made must not wipe the records it never read.
TEST(StartUp, AWindowNeverShownLeavesTheProfileAsItWas) {
  TestProgram program;
  program.WriteProfile("[JadeInkBoard]\nsound=0\nlevel=2\n");
  program.DestroyWindows();
  EXPECT_EQ(TestProgram::ReadFile(program.ProfilePath()), "[JadeInkBoard]\nsound=0\nlevel=2\n");
  EXPECT_FALSE(QFile::exists(program.HighScorePath()));
}

TEST(StartUp, ClosingWithARankingScoreAsksTheNameThatTheSavedFileThenHolds) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  ResumeWithScore(window, 5000);
  bool nameAsked = false;
  const HighScorePlayer player([&](records::dialog::HighScoreDialog& hsBox) {
    nameAsked = hsBox.eName->isVisible() && hsBox.EntryRow() == 0;
    hsBox.eName->setText(QString::fromUtf8("墨客"));
  });
  window.close();
  EXPECT_EQ(player.shown, 1);
  EXPECT_TRUE(nameAsked);
  EXPECT_FALSE(window.isVisible());
  program.DestroyWindows();

  const records::HighScoreEntry saved = program.SavedTable().Rows[0];
  EXPECT_EQ(records::NameOf(saved), Gbk("墨客"));
  EXPECT_EQ(saved.EntryScore, 5000);
  EXPECT_EQ(saved.EntryLevel, 1);
  EXPECT_EQ(SavedOption(program, "sound"), "1");
}

// The end of a game reaches the dialog through the engine's hooks: a ranking score is named and
// then cleared, any other score shows the table for viewing. The named score reaches the records
// and their file whether the dialog was made for a viewing before or is made by this end.
TEST(StartUp, GameOverAsksANameForARankingScoreElseShowsTheTable) {
  const struct {
    std::int32_t score;
    bool viewedBefore;
    bool nameAsked;
    std::int32_t scoreAfter;
  } cases[] = {
      {5000, false, true, 0}, {5000, true, true, 0}, {100, false, false, 100}, {100, true, false, 100}};
  for (const auto& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.score << (test.viewedBefore ? ", table viewed before" : ""));
    TestProgram program;
    MainWindow& window = program.A();
    ShowRunning(window);
    bool nameAsked = false;
    const HighScorePlayer hsBox([&](records::dialog::HighScoreDialog& box) {
      nameAsked = box.eName->isVisible();
      if (nameAsked) box.eName->setText(QString::fromUtf8("墨客"));
    });
    if (test.viewedBefore) MenuItem(window, "H2")->trigger();
    ASSERT_EQ(program.Dialogs().hsBox != nullptr, test.viewedBefore);
    ResumeWithScore(window, test.score);
    window.OfferFinishedGame();
    EXPECT_EQ(hsBox.shown, test.viewedBefore ? 2 : 1);
    EXPECT_EQ(nameAsked, test.nameAsked);
    EXPECT_EQ(window.Game().State.Score, test.scoreAfter);

    program.DestroyWindows();
    const records::HighScoreEntry top = program.SavedTable().Rows[0];
    EXPECT_EQ(top.EntryScore, test.nameAsked ? 5000 : 1182);
    if (test.nameAsked) {
      EXPECT_EQ(records::NameOf(top), Gbk("墨客"));
    }
  }
}

// A kill right after the name is entered, or after an option is switched, loses neither: both are
// on disk while the window still runs.
TEST(StartUp, AnEnteredScoreAndASwitchedOptionAreSavedAtOnce) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  const HighScorePlayer hsBox([](records::dialog::HighScoreDialog& box) {
    if (box.eName->isVisible()) box.eName->setText(QString::fromUtf8("墨客"));
  });
  ResumeWithScore(window, 5000);
  window.OfferFinishedGame();
  MenuItem(window, "miSound")->trigger();
  ASSERT_TRUE(window.isVisible());

  const records::HighScoreEntry top = program.SavedTable().Rows[0];
  EXPECT_EQ(records::NameOf(top), Gbk("墨客"));
  EXPECT_EQ(top.EntryScore, 5000);
  EXPECT_EQ(SavedOption(program, "sound"), "0");
}

TEST(StartUp, ATerminationRequestEntersTheScoreWithoutAskingAndSaves) {
  TestProgram program;
  MainWindow& window = program.A();
  TerminationWatcher watcher;
  EndOnTermination(watcher, window);
  ShowRunning(window);
  ResumeWithScore(window, 5000);
  const HighScorePlayer hsBox;

  std::raise(SIGTERM);
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return !window.isVisible(); }));
  EXPECT_EQ(hsBox.shown, 0);
  EXPECT_EQ(program.Dialogs().hsBox, nullptr);  // the name is not asked, so no dialog is made
  program.DestroyWindows();
  const records::HighScoreEntry saved = program.SavedTable().Rows[0];
  EXPECT_EQ(records::NameOf(saved), records::AnonymousName);
  EXPECT_EQ(saved.EntryScore, 5000);
}

// A save that fails at the window's destruction is handed on, as reported, for the player to see;
// the scores are written all the same.
TEST(StartUp, AFailedSaveIsHandedOnForThePlayerAndTheScoresAreKept) {
  std::vector<std::string> reports;
  MainWindow::Options options = TestProgram::Quiet();
  options.SaveFailed = [&reports](const std::string& report) { reports.push_back(report); };
  TestProgram program(std::move(options));
  TestProgram::WriteFile(program.temp.filePath("config"), "a file where the profile's folder should be");
  MainWindow& window = program.A();
  ShowRunning(window);
  ResumeWithScore(window, 5000);
  const HighScorePlayer hsBox;
  window.close();
  program.DestroyWindows();
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_NE(reports[0].find("could not save the options to " + program.ProfilePath().toStdString()),
            std::string::npos)
      << reports[0];
  EXPECT_EQ(program.SavedTable().Rows[0].EntryScore, 5000);
}

}  // namespace
}  // namespace jadeink::main
