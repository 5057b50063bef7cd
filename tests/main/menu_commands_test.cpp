// The menu and button commands of the main window, each through the item or key the player uses.
#include "main/menu_commands.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <optional>
#include <sstream>

#include "assets/builtin_table.h"
#include "chain/dialog/chain_dialog.h"
#include "main/about_dialog.h"
#include "main/help_window.h"
#include "main/version_text.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/statistics/statistics_dialog.h"
#include "program_fixture.h"
#include "records/dialog/high_score_dialog.h"
#include "records/player_name.h"
#include "view/board_view.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::DialogPlayer;
using testing::HighScorePlayer;
using testing::MenuItem;
using testing::ShowRunning;
using testing::TestProgram;

// The current folder of the process, set for one test and put back after it.
class CurrentFolder {
 public:
  // Records the folder to return to, creates the new folder if needed and makes it current; the
  // destructor goes back to the recorded folder when the test's scope ends.
  explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
  }
  ~CurrentFolder() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

// PATH for one test.
class SearchPath {
 public:
  // Replaces PATH entirely with the given value, so only that folder is searched, and puts the
  // recorded value back when destroyed.
  explicit SearchPath(const QString& path) : previous_(qgetenv("PATH")) {
    qputenv("PATH", path.toLocal8Bit());
  }
  ~SearchPath() { qputenv("PATH", previous_); }

 private:
  QByteArray previous_;
};

TEST(MenuCommands, NewGameByMenuF2OrButtonOffersTheScoreBeforeTheNewBoard) {
  const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> ways{
      {"menu item", [](MainWindow& window) { MenuItem(window, "N1")->trigger(); }},
      {"F2", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_F2); }},
      {"button",
       [](MainWindow& window) {
         QTest::mouseClick(Control<QPushButton>(window, "bNewGame"), Qt::LeftButton);
       }},
  };
  for (const auto& [name, newGame] : ways) {
    SCOPED_TRACE(name);
    TestProgram program;
    MainWindow& window = program.A();
    ShowRunning(window);
    // F2 goes to the window by key click, which needs the window active before it can receive the
    // key.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A score of 5000 is worth offering to the table, and 1 bonus differs from a fresh game's 3,
    // so the reset can be seen.
    testing::ResumeChanged(window, [](engine::GameState& state) {
      state.Score = 5000;
      state.BonusCount = 1;
    });
    const engine::GameState& state = window.Game().State;
    const engine::Board oldBoard = state.Board;
    bool oldBoardWhileAsked = false;
    // When the dialog shows, it must offer the name edit while the old board is still in place;
    // this proves the player is asked before the new board is dealt.
    const HighScorePlayer hsBox([&](records::dialog::HighScoreDialog& box) {
      oldBoardWhileAsked = box.eName->isVisible() && state.Board.Chars == oldBoard.Chars;
    });

    newGame(window);
    EXPECT_EQ(hsBox.shown, 1);
    EXPECT_TRUE(oldBoardWhileAsked);
    // The 5000 entered while asking heads the table.
    EXPECT_EQ(window.Records().Table().Rows[0].EntryScore, 5000);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.BonusCount, 3);
    EXPECT_NE(state.Board.Chars, oldBoard.Chars);
  }
}

// No dialog is made before its first use; that use makes it and shows it modally, filled from the
// window's records, table or version (a label that shows it), and the next use shows the same
// dialog again, with what was typed in it (an edit that keeps its text).
TEST(MenuCommands, EachDialogIsMadeAtItsFirstUseModallyAndKept) {
  using Made = WindowDialogs::Made;
  // filledLabel names a label that must contain filledWith's text, and keptEdit names an edit
  // whose text must survive between showings; a null in either skips that check.
  const struct {
    const char* name;
    std::function<QDialog*(const Made&)> made;
    std::function<void(MainWindow&)> use;
    const char* filledLabel;
    std::function<QString(MainWindow&)> filledWith;
    const char* keptEdit;
  } cases[] = {
      {"成语接龙",
       [](const Made& made) -> QDialog* { return made.jlbox; },
       [](MainWindow& window) { MenuItem(window, "N9")->trigger(); },
       nullptr,
       {},
       "eLT"},
      {"成语本", [](const Made& made) -> QDialog* { return made.notebookBox; },
       [](MainWindow& window) { MenuItem(window, "notebookItem")->trigger(); }, "countLabel",
       [](MainWindow& window) { return QString::number(window.Game().Table.RecordCount()); }, "searchEdit"},
      {"复习", [](const Made& made) -> QDialog* { return made.reviewBox; },
       [](MainWindow& window) { MenuItem(window, "reviewItem")->trigger(); }, "idiomLabel",
       [](MainWindow&) { return QString("没有到期的成语"); }, nullptr},
      {"学习统计", [](const Made& made) -> QDialog* { return made.statisticsBox; },
       [](MainWindow& window) { MenuItem(window, "statisticsItem")->trigger(); }, "totalsLabel",
       [](MainWindow&) { return QString("见过 0 个成语"); }, nullptr},
      {"关于", [](const Made& made) -> QDialog* { return made.AboutBox; },
       [](MainWindow& window) { MenuItem(window, "N8")->trigger(); }, "lVer",
       [](MainWindow&) { return QString::fromStdString(ProgramVersionText()); }, nullptr},
      {"英雄榜 item", [](const Made& made) -> QDialog* { return made.hsBox; },
       [](MainWindow& window) { MenuItem(window, "H2")->trigger(); }, "lhs1",
       [](MainWindow&) { return QString("1182"); }, nullptr},
      {"英雄榜 button", [](const Made& made) -> QDialog* { return made.hsBox; },
       [](MainWindow& window) {
         QTest::mouseClick(Control<QPushButton>(window, "bHighScore"), Qt::LeftButton);
       },
       "lhs1", [](MainWindow&) { return QString("1182"); }, nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TestProgram program;
    MainWindow& window = program.A();
    ShowRunning(window);
    // Before the first use, the dialog does not exist yet.
    ASSERT_EQ(test.made(program.Dialogs()), nullptr);
    std::vector<QDialog*> shownDialogs;
    bool modal = false;
    bool nameEdit = false;
    QString filled;
    QString keptText;
    // Runs each time any dialog shows, noting which dialog it is, whether it is the active modal
    // widget and what its label shows. It also types 天 into the kept edit so the second showing
    // can find it.
    const DialogPlayer<QDialog> player([&](QDialog& dialog) {
      shownDialogs.push_back(&dialog);
      modal = QApplication::activeModalWidget() == &dialog;
      if (const auto* hsBox = qobject_cast<records::dialog::HighScoreDialog*>(&dialog))
        nameEdit = hsBox->eName->isVisible();
      if (test.filledLabel) filled = dialog.findChild<QLabel*>(test.filledLabel)->text();
      if (!test.keptEdit) return;
      auto* edit = dialog.findChild<QLineEdit*>(test.keptEdit);
      keptText = edit->text();
      edit->setText(QString::fromUtf8("天"));
    });

    test.use(window);
    QDialog* const dialog = test.made(program.Dialogs());
    ASSERT_NE(dialog, nullptr);
    // The first use shows exactly one dialog, and it is the one now held in Made.
    EXPECT_EQ(shownDialogs, std::vector<QDialog*>{dialog});
    EXPECT_TRUE(modal);
    EXPECT_FALSE(nameEdit);  // the table is only viewed
    if (test.filledLabel) {
      EXPECT_TRUE(filled.contains(test.filledWith(window))) << filled.toStdString();
    }
    EXPECT_TRUE(dialog->isWindow());
    // Once exec has returned, the dialog is hidden but still exists as its own window.
    EXPECT_FALSE(dialog->isVisible());

    // Reset so that the second showing must prove modality again.
    modal = false;
    test.use(window);
    // The second use shows the same pointer again instead of making a new dialog.
    EXPECT_EQ(test.made(program.Dialogs()), dialog);
    EXPECT_EQ(shownDialogs, (std::vector<QDialog*>{dialog, dialog}));
    EXPECT_TRUE(modal);
    if (test.keptEdit) {
      EXPECT_EQ(keptText, QString::fromUtf8("天"));
    }
    // The table's top score is 1182 in every case; the 英雄榜 label shows that value, and viewing
    // never alters it.
    EXPECT_EQ(window.Records().Table().Rows[0].EntryScore, 1182);
  }
}

// Choosing an option twice brings it back to where it was, check mark included, from on or off.
TEST(MenuCommands, TheSwitchesFlipBetweenZeroAndOneWithTheirChecks) {
  const struct {
    const char* profile;
    const char* item;
    bool (Settings::*option)() const;
    bool stored;
  } cases[] = {
      {"sound=1", "miSound", &Settings::Sound, true},
      {"sound=0", "miSound", &Settings::Sound, false},
      {"music=1", "miMusic", &Settings::Music, true},
      {"music=0", "miMusic", &Settings::Music, false},
      {"resume=1", "miResume", &Settings::Resume, true},
      {"resume=0", "miResume", &Settings::Resume, false},
      {"dealdue=1", "dealDueItem", &Settings::DealDue, true},
      {"dealdue=0", "dealDueItem", &Settings::DealDue, false},
      {"speak=1", "speakClearedItem", &Settings::Speak, true},
      {"speak=0", "speakClearedItem", &Settings::Speak, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.profile);
    TestProgram program;
    // The profile is written before A() builds the window, so the stored value is what the window
    // loads.
    program.WriteProfile(QByteArray("[JadeInkBoard]\n") + test.profile + "\n");
    MainWindow& window = program.A();
    ShowRunning(window);
    QAction* item = MenuItem(window, test.item);
    // Reads the option through a pointer to a Settings member, so one loop covers every switch.
    const auto option = [&] { return (window.PlayerSettings().*test.option)(); };
    ASSERT_EQ(option(), test.stored);
    // The first trigger flips the option and its check together; the second brings both back to
    // the stored value.
    item->trigger();
    EXPECT_EQ(option(), !test.stored);
    EXPECT_EQ(item->isChecked(), option());
    item->trigger();
    EXPECT_EQ(option(), test.stored);
    EXPECT_EQ(item->isChecked(), option());
  }
}

// The level changes the scoring and the pool's capacity, never the game in progress; choosing the
// item already checked after a start at level 2 is what raises the capacity.
TEST(MenuCommands, LevelItemsSetLevelAndPoolCapacityAndKeepTheGame) {
  TestProgram program;
  // A start at level 2, where the pool's capacity is 8.
  program.WriteProfile("[JadeInkBoard]\nlevel=2\n");
  MainWindow& window = program.A();
  ShowRunning(window);
  const engine::GameState& state = window.Game().State;
  ASSERT_TRUE(MenuItem(window, "miLevel2")->isChecked());
  EXPECT_EQ(state.PoolCapacity, 8);
  // Choosing the already checked level 2 item raises the capacity from 8 to 10.
  MenuItem(window, "miLevel2")->trigger();
  EXPECT_EQ(state.PoolCapacity, 10);

  // The game is resumed with a score of 120, which the level change must keep.
  testing::ResumeWithScore(window, 120);
  const engine::GameState before = state;
  MenuItem(window, "miLevel3")->trigger();
  EXPECT_EQ(state.Level, 3);
  // Level 3 sets capacity 12 and stores level 3 in the records' options, while the board, targets
  // and score stay as they were.
  EXPECT_EQ(state.PoolCapacity, 12);
  EXPECT_EQ(window.Records().Options().Level, 3);
  EXPECT_EQ(state.Board.Chars, before.Board.Chars);
  EXPECT_EQ(state.TargetList, before.TargetList);
  EXPECT_EQ(state.Score, 120);
  EXPECT_TRUE(state.IsConsistent());
}

// 字形 writes every idiom in the chosen script at once and keeps the choice in the profile; the
// game goes on as it was. Until a choice is kept, the desktop's language decides.
TEST(MenuCommands, ScriptItemsRewriteTheIdiomsAtOnceAndKeepTheChoice) {
  // The desktop's language is saved and set to zh_HK, so the Hong Kong script is chosen while no
  // choice is stored; it is restored at the end, and unset again if it was unset before.
  const QByteArray desktop = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "zh_HK");
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  std::ostringstream err;
  // Loads the built-in scripts into an optional; on failure, err holds the reason, which the
  // assertion prints.
  const std::optional<dictionary::IdiomScripts> scripts =
      assets::LoadBuiltinScripts(window.Game().Table, err);
  ASSERT_TRUE(scripts) << err.str();
  const engine::GameState before = window.Game().State;
  // The board's accessible interface has one child per cell, and its name ends with the bead's
  // character.
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.Board());
  const int record = before.TargetList.front().Record;
  for (const auto& [item, script] : {std::pair{"hongKongItem", dictionary::Script::HongKong},
                                     {"taiwanItem", dictionary::Script::Taiwan},
                                     {"simplifiedItem", dictionary::Script::Simplified}}) {
    SCOPED_TRACE(item);
    // Hong Kong is already checked through LANGUAGE, so only the other two items are triggered.
    if (script != dictionary::Script::HongKong) MenuItem(window, item)->trigger();
    EXPECT_TRUE(MenuItem(window, item)->isChecked());
    EXPECT_EQ(window.PlayerSettings().Script(), script);
    // Spaces are removed from the list text before it is compared with the idiom in that script.
    EXPECT_EQ(window.Targets().item(0)->text().remove(' '),
              QString::fromStdString(scripts->Idiom(record, script)));
    // For every non-empty cell, the shown character is looked up by the bead's origin record and
    // position in the chosen script.
    for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell) {
      const engine::Bead bead = before.Board.At(cell);
      if (bead.Char == 0) continue;
      EXPECT_TRUE(board->child(cell)
                      ->text(QAccessible::Name)
                      .endsWith(QString::fromStdString(
                          scripts->Character(bead.Origin.Record, bead.Origin.Position, script))))
          << cell;
    }
  }
  // The last choice, simplified, is the one stored in the profile.
  EXPECT_TRUE(QString(program.ReadFile(program.ProfilePath())).contains("script=simplified"));
  EXPECT_EQ(window.Game().State.Board.Chars, before.Board.Chars);
  EXPECT_EQ(window.Game().State.TargetList, before.TargetList);
  if (desktop.isNull()) {
    qunsetenv("LANGUAGE");
  } else {
    qputenv("LANGUAGE", desktop);
  }
}

TEST(MenuCommands, ExitClosesTheWindowThroughItsCloseSteps) {
  TestProgram program;
  ShowRunning(program.A());
  program.steps.clear();
  MenuItem(program.A(), "X1")->trigger();
  EXPECT_FALSE(program.A().isVisible());
  // Exit runs only the close step; SaveRecords comes when the windows are destroyed, as the
  // closing test shows.
  EXPECT_EQ(program.steps, testing::Steps({"CheckHighScore"}));
}

// The game's own help window when it is showing, else null; hidden again for the next case.
QTextBrowser* ShownHelp() {
  // Scans top-level widgets for a HelpWindow that is visible, and returns its browser.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* help = qobject_cast<HelpWindow*>(widget);
    if (help && help->isVisible()) return &help->Browser();
  }
  return nullptr;
}

void CloseHelp() {
  // Closes the help window so the next case starts with none shown.
  if (QTextBrowser* help = ShownHelp()) help->window()->close();
}

// The heading's text is what the shown page's plain text must contain.
constexpr char HelpText[] = "<html><body><h1>怎样玩</h1><img src=\"board.png\"></body></html>";

// The page in the current folder comes first; a game started from the desktop's menu has the
// home folder there and finds the copy beside the program. Without a browser the game shows
// the page in its own window; a page that is nowhere is told, with where it was looked for.
TEST(MenuCommands, HelpOpensThePageOfTheCurrentFolderElseTheOneBesideTheProgram) {
  const struct {
    const char* name;
    bool inCurrentFolder;
    bool besideProgram;
    bool desktopFails;
    // A null opened means no page goes to the desktop; a null shownByGame means no help window
    // shows.
    const char* opened;              // relative to the temporary folder; nothing when null
    const char* shownByGame;         // in the game's own help window; none when null
    std::vector<const char*> named;  // in the notice, relative to the temporary folder
  } cases[] = {
      {"both", true, true, false, "current/help.htm", nullptr, {}},
      {"beside the program only", false, true, false, "program/help.htm", nullptr, {}},
      {"nowhere", false, false, false, nullptr, nullptr, {"current/help.htm", "program/help.htm"}},
      {"no browser", false, true, true, "program/help.htm", "program/help.htm", {}},
      {"no browser, in the current folder", true, true, true, "current/help.htm", "current/help.htm", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TestProgram program;
    // The desktop's failure is set before the window exists, so the first help request already
    // meets it.
    program.desktopFails = test.desktopFails;
    // The current folder is temp/current for this case, and the destructor restores it at the end
    // of each iteration.
    const CurrentFolder current(program.temp.filePath("current"));
    if (test.inCurrentFolder) TestProgram::WriteFile(program.temp.filePath("current/help.htm"), HelpText);
    // ProgramFolder ends with a separator, since the file name is appended directly.
    if (test.besideProgram) TestProgram::WriteFile(program.ProgramFolder() + "help.htm", HelpText);
    ShowRunning(program.A());
    MenuItem(program.A(), "N6")->trigger();
    std::vector<QUrl> expected;
    // The page is recorded as opened even when the desktop fails; in that case the game then shows
    // the same file in its own window.
    if (test.opened) expected.push_back(QUrl::fromLocalFile(program.temp.filePath(test.opened)));
    EXPECT_EQ(program.opened, expected);
    // A page found nowhere gives one notice naming both places searched.
    ASSERT_EQ(program.notices.size(), test.named.empty() ? 0 : 1);
    for (const char* path : test.named) EXPECT_TRUE(program.notices[0].contains(program.temp.filePath(path)));
    QTextBrowser* shown = ShownHelp();
    ASSERT_EQ(shown != nullptr, test.shownByGame != nullptr);
    if (!shown) continue;
    EXPECT_EQ(shown->source(), QUrl::fromLocalFile(program.temp.filePath(test.shownByGame)));
    EXPECT_TRUE(shown->toPlainText().contains("怎样玩")) << shown->toPlainText().toStdString();
    CloseHelp();
  }
}

// Without a configured home page the home page command opens the help page.
TEST(MenuCommands, HomePageOpensTheConfiguredAddressElseTheHelpPage) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "configured" : "none configured");
    MainWindow::Options options = TestProgram::Quiet();
    // A configured home page replaces the help page for this command.
    if (configured) options.Links.HomePage = "https://studio.test/";
    TestProgram program(std::move(options));
    TestProgram::WriteFile(program.ProgramFolder() + "help.htm", HelpText);
    ShowRunning(program.A());
    MenuItem(program.A(), "N3")->trigger();
    const QUrl page =
        configured ? QUrl("https://studio.test/") : QUrl::fromLocalFile(program.ProgramFolder() + "help.htm");
    EXPECT_EQ(program.opened, std::vector<QUrl>{page});
    EXPECT_TRUE(program.notices.isEmpty());

    // Without a browser the address is told; the help page shows in the game's own window.
    program.desktopFails = true;
    MenuItem(program.A(), "N3")->trigger();
    if (configured) {
      ASSERT_EQ(program.notices.size(), 1);
      // The notice carries the configured address, so the player can open it by hand; no help
      // window shows.
      EXPECT_TRUE(program.notices[0].contains(page.toString())) << program.notices[0].toStdString();
      EXPECT_EQ(ShownHelp(), nullptr);
    } else {
      EXPECT_TRUE(program.notices.isEmpty());
      ASSERT_NE(ShownHelp(), nullptr);
      // With no address configured, the help page shows in the game's own window.
      EXPECT_EQ(ShownHelp()->source(), page);
      CloseHelp();
    }
  }
}

TEST(MenuCommands, VolumeControlStartsTheMixerOrSaysWhichToInstall) {
  TestProgram program;
  ShowRunning(program.A());
  const QString tools = program.temp.filePath("tools");
  // PATH holds only the tools folder, which does not exist yet, so no mixer can be found.
  const SearchPath path(tools);
  MenuItem(program.A(), "V1")->trigger();
  EXPECT_TRUE(program.started.isEmpty());
  ASSERT_EQ(program.notices.size(), 1);
  // The notice names the mixer program to install, and nothing is started.
  EXPECT_TRUE(program.notices[0].contains("pavucontrol"));

  const QString mixer = tools + "/pavucontrol";
  // A script executable by its owner, so a PATH search finds it.
  TestProgram::WriteFile(mixer, "#!/bin/sh\n");
  QFile::setPermissions(mixer, QFile::ReadOwner | QFile::ExeOwner);
  MenuItem(program.A(), "V1")->trigger();
  // The full path found on PATH is started, and no new notice is added.
  EXPECT_EQ(program.started, QStringList{mixer});
  EXPECT_EQ(program.notices.size(), 1);
  program.desktopFails = true;
  // When starting fails, a second notice names the found mixer's path.
  MenuItem(program.A(), "V1")->trigger();
  ASSERT_EQ(program.notices.size(), 2);
  EXPECT_TRUE(program.notices[1].contains(mixer));
}

}  // namespace
}  // namespace jadeink::main
