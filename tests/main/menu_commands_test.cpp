// The menu and button commands of the main window, each through the item or key the player uses.
#include "main/menu_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "chain/dialog/chain_dialog.h"
#include "main/about_dialog.h"
#include "program_fixture.h"
#include "records/player_name.h"

namespace jadeink::main {
namespace {

using testing::DialogPlayer;
using testing::ShowRunning;
using testing::TestProgram;

// The current folder of the process, set for one test and put back after it.
class CurrentFolder {
 public:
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
  explicit SearchPath(const QString& path) : previous_(qgetenv("PATH")) {
    qputenv("PATH", path.toLocal8Bit());
  }
  ~SearchPath() { qputenv("PATH", previous_); }

 private:
  QByteArray previous_;
};

TEST(MenuCommands, NewGameByMenuF2OrButtonOffersTheScoreBeforeTheNewBoard) {
  const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> ways{
      {"menu item", [](MainWindow& window) { window.MainMenu1.newGameItem->trigger(); }},
      {"F2", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_F2); }},
      {"button", [](MainWindow& window) { QTest::mouseClick(window.bNewGame, Qt::LeftButton); }},
  };
  for (const auto& [name, newGame] : ways) {
    SCOPED_TRACE(name);
    TestProgram program;
    MainWindow& window = program.A();
    ShowRunning(window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    engine::GameState& state = window.Game().State;
    state.Score = 5000;
    state.BonusCount = 1;
    const engine::Board oldBoard = state.Board;
    bool oldBoardWhileAsked = false;
    const DialogPlayer hsBox(*program.windows.hsBox, [&] {
      oldBoardWhileAsked = program.windows.hsBox->eName->isVisible() && state.Board.Chars == oldBoard.Chars;
    });

    newGame(window);
    EXPECT_EQ(hsBox.shown, 1);
    EXPECT_TRUE(oldBoardWhileAsked);
    EXPECT_EQ(window.Records().Table().Rows[0].EntryScore, 5000);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.BonusCount, 3);
    EXPECT_NE(state.Board.Chars, oldBoard.Chars);
  }
}

TEST(MenuCommands, DialogsOpenModallyFromTheirItemsAndButton) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  const MainMenu& menu = window.MainMenu1;
  const std::vector<std::tuple<const char*, QDialog*, std::function<void()>>> cases{
      {"成语接龙", program.windows.jlbox.get(), [&] { menu.chainItem->trigger(); }},
      {"关于", program.windows.AboutBox.get(), [&] { menu.aboutItem->trigger(); }},
      {"英雄榜 item", program.windows.hsBox.get(), [&] { menu.highScoreItem->trigger(); }},
      {"英雄榜 button", program.windows.hsBox.get(),
       [&] { QTest::mouseClick(window.bHighScore, Qt::LeftButton); }},
  };
  for (const auto& [name, dialog, choose] : cases) {
    SCOPED_TRACE(name);
    bool modal = false;
    bool nameEdit = true;
    const DialogPlayer player(*dialog, [&, dialog = dialog] {
      modal = QApplication::activeModalWidget() == dialog;
      nameEdit = program.windows.hsBox->eName->isVisible();
    });
    choose();
    EXPECT_EQ(player.shown, 1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(nameEdit);  // the table is only viewed
  }
  EXPECT_EQ(window.Records().Table().Rows[0].EntryScore, 1182);
}

// Choosing an option twice brings it back to where it was, check mark included, from on or off.
TEST(MenuCommands, SoundAndMusicFlipBetweenZeroAndOneWithTheirChecks) {
  const struct {
    const char* profile;
    QAction* MainMenu::*item;
    std::int32_t records::Preferences::*option;
    std::int32_t stored;
  } cases[] = {
      {"sound=1", &MainMenu::miSound, &records::Preferences::Sound, 1},
      {"sound=0", &MainMenu::miSound, &records::Preferences::Sound, 0},
      {"music=1", &MainMenu::miMusic, &records::Preferences::Music, 1},
      {"music=0", &MainMenu::miMusic, &records::Preferences::Music, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.profile);
    TestProgram program;
    program.WriteProfile(QByteArray("[JadeInkBoard]\n") + test.profile + "\n");
    MainWindow& window = program.A();
    ShowRunning(window);
    QAction* item = window.MainMenu1.*test.item;
    std::int32_t& option = window.Records().Options().*test.option;
    ASSERT_EQ(option, test.stored);
    item->trigger();
    EXPECT_EQ(option, 1 - test.stored);
    EXPECT_EQ(item->isChecked(), option != 0);
    item->trigger();
    EXPECT_EQ(option, test.stored);
    EXPECT_EQ(item->isChecked(), option != 0);
  }
}

// The level changes the scoring and the pool's capacity, never the game in progress; choosing the
// item already checked after a start at level 2 is what raises the capacity.
TEST(MenuCommands, LevelItemsSetLevelAndPoolCapacityAndKeepTheGame) {
  TestProgram program;
  program.WriteProfile("[JadeInkBoard]\nlevel=2\n");
  MainWindow& window = program.A();
  ShowRunning(window);
  engine::GameState& state = window.Game().State;
  ASSERT_TRUE(window.MainMenu1.miLevel2->isChecked());
  EXPECT_EQ(state.PoolCapacity, 8);
  window.MainMenu1.miLevel2->trigger();
  EXPECT_EQ(state.PoolCapacity, 10);

  state.Score = 120;
  const engine::GameState before = state;
  window.MainMenu1.miLevel3->trigger();
  EXPECT_EQ(state.Level, 3);
  EXPECT_EQ(state.PoolCapacity, 12);
  EXPECT_EQ(window.Records().Options().Level, 3);
  EXPECT_EQ(state.Board.Chars, before.Board.Chars);
  EXPECT_EQ(state.TargetList, before.TargetList);
  EXPECT_EQ(state.Score, 120);
  EXPECT_TRUE(state.IsConsistent());
}

TEST(MenuCommands, ExitClosesTheWindowThroughItsCloseSteps) {
  TestProgram program;
  ShowRunning(program.A());
  program.steps.clear();
  program.A().MainMenu1.exitItem->trigger();
  EXPECT_FALSE(program.A().isVisible());
  EXPECT_EQ(program.steps, testing::Steps({"CheckHighScore"}));
}

// The page in the current folder comes first; a game started from the desktop's menu has the
// home folder there and finds the copy beside the program. What cannot be opened is told, with
// where it is.
TEST(MenuCommands, HelpOpensThePageOfTheCurrentFolderElseTheOneBesideTheProgram) {
  const struct {
    const char* name;
    bool inCurrentFolder;
    bool besideProgram;
    bool desktopFails;
    const char* opened;              // relative to the temporary folder; nothing when null
    std::vector<const char*> named;  // in the notice, relative to the temporary folder
  } cases[] = {
      {"both", true, true, false, "current/help.htm", {}},
      {"beside the program only", false, true, false, "program/help.htm", {}},
      {"nowhere", false, false, false, nullptr, {"current/help.htm", "program/help.htm"}},
      {"no browser", false, true, true, "program/help.htm", {"program/help.htm"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TestProgram program;
    program.desktopFails = test.desktopFails;
    const CurrentFolder current(program.temp.filePath("current"));
    if (test.inCurrentFolder) TestProgram::WriteFile(program.temp.filePath("current/help.htm"), "<html/>");
    if (test.besideProgram) TestProgram::WriteFile(program.ProgramFolder() + "help.htm", "<html/>");
    ShowRunning(program.A());
    program.A().MainMenu1.helpItem->trigger();
    std::vector<QUrl> expected;
    if (test.opened) expected.push_back(QUrl::fromLocalFile(program.temp.filePath(test.opened)));
    EXPECT_EQ(program.opened, expected);
    ASSERT_EQ(program.notices.size(), test.named.empty() ? 0 : 1);
    for (const char* path : test.named) EXPECT_TRUE(program.notices[0].contains(program.temp.filePath(path)));
  }
}

// Without a configured home page the home page command opens the help page.
TEST(MenuCommands, HomePageOpensTheConfiguredAddressElseTheHelpPage) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "configured" : "none configured");
    MainWindow::Options options = TestProgram::Quiet();
    if (configured) options.Links.HomePage = "https://studio.test/";
    TestProgram program(std::move(options));
    TestProgram::WriteFile(program.ProgramFolder() + "help.htm", "<html/>");
    ShowRunning(program.A());
    program.A().MainMenu1.homePageItem->trigger();
    const QUrl page =
        configured ? QUrl("https://studio.test/") : QUrl::fromLocalFile(program.ProgramFolder() + "help.htm");
    EXPECT_EQ(program.opened, std::vector<QUrl>{page});
    EXPECT_TRUE(program.notices.isEmpty());

    program.desktopFails = true;
    program.A().MainMenu1.homePageItem->trigger();
    ASSERT_EQ(program.notices.size(), 1);
    EXPECT_TRUE(program.notices[0].contains(configured ? page.toString() : page.toLocalFile()))
        << program.notices[0].toStdString();
  }
}

TEST(MenuCommands, VolumeControlStartsTheMixerOrSaysWhichToInstall) {
  TestProgram program;
  ShowRunning(program.A());
  const QString tools = program.temp.filePath("tools");
  const SearchPath path(tools);
  program.A().MainMenu1.volumeItem->trigger();
  EXPECT_TRUE(program.started.isEmpty());
  ASSERT_EQ(program.notices.size(), 1);
  EXPECT_TRUE(program.notices[0].contains("pavucontrol"));

  const QString mixer = tools + "/pavucontrol";
  TestProgram::WriteFile(mixer, "#!/bin/sh\n");
  QFile::setPermissions(mixer, QFile::ReadOwner | QFile::ExeOwner);
  program.A().MainMenu1.volumeItem->trigger();
  EXPECT_EQ(program.started, QStringList{mixer});
  EXPECT_EQ(program.notices.size(), 1);
  program.desktopFails = true;
  program.A().MainMenu1.volumeItem->trigger();
  ASSERT_EQ(program.notices.size(), 2);
  EXPECT_TRUE(program.notices[1].contains(mixer));
}

}  // namespace
}  // namespace jadeink::main
