// The main window: its layout, texts and menu, the order of its steps, and its event bindings.
#include "main/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "view/board_view.h"
#include "view/gbk_text.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::ShowRunning;
using testing::Steps;
using testing::TestProgram;

QRect RectInFrame(const MainWindow& window, const QWidget& widget) {
  return QRect(widget.mapTo(window.suiForm1, QPoint(0, 0)), widget.size());
}

int BeadCount(const engine::Board& board) {
  return static_cast<int>(
      std::count_if(board.Chars.begin(), board.Chars.end(), [](auto c) { return c != 0; }));
}

TEST(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
  TestProgram program;
  MainWindow& window = program.A();
  EXPECT_EQ(window.size(), QSize(500, 409));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.suiForm1->geometry(), QRect(1, 0, 498, 408));

  const struct {
    const QWidget* widget;
    QRect rect;
  } fixed[] = {
      {window.scorePanel, {26, 77, 106, 33}}, {window.pbScore, {27, 78, 104, 31}},
      {window.bNewGame, {32, 156, 97, 23}},   {window.bHighScore, {32, 184, 97, 23}},
      {window.lb, {14, 256, 132, 125}},       {window.boardPanel, {160, 53, 330, 330}},
      {window.pb, {161, 54, 324, 324}},       {window.pnlHint, {0, 387, 498, 21}},
  };
  for (const auto& [widget, rect] : fixed) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_EQ(RectInFrame(window, *widget), rect);
  }
  // The labels keep their place and height and take the width of their text.
  const struct {
    const QLabel* label;
    QPoint topLeft;
  } labels[] = {{window.scoreLabel, {28, 60}}, {window.lBonus, {16, 236}}};
  for (const auto& [label, topLeft] : labels) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_EQ(RectInFrame(window, *label).topLeft(), topLeft);
    EXPECT_EQ(label->height(), 18);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  }
  EXPECT_GE(window.suiForm1->ContentTop(), 26 + 24);
  EXPECT_LE(window.suiForm1->ContentTop(), 53);

  // The board's single border is the skin's grey, as the list's is, not the highlight colour.
  const QImage board = window.boardPanel->grab().toImage();
  for (const QPoint edge : {QPoint(0, 0), QPoint(329, 165), QPoint(165, 329)})
    EXPECT_EQ(board.pixel(edge) & 0xFFFFFF, 0x7F7F7Fu) << edge.x() << ", " << edge.y();
}

TEST(MainWindow, TitlesTextsAndFonts) {
  TestProgram program;
  MainWindow& window = program.A();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("翰墨方阵"));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  ASSERT_NE(window.suiForm1->findChild<QAbstractButton*>("minimiseButton"), nullptr);

  const widgets::FrameStyle& caption = window.suiForm1->Style();
  EXPECT_EQ(caption.Caption, QString::fromUtf8(" 翰墨方阵"));
  EXPECT_TRUE(caption.CaptionFont.bold());
  EXPECT_EQ(caption.CaptionFont.pixelSize(), 12);
  EXPECT_EQ(caption.CaptionColour, QColor(255, 0, 0));

  EXPECT_EQ(window.scoreLabel->text(), "Score");
  EXPECT_EQ(window.lBonus->text(), "Bonus: 3");
  for (const QLabel* label : {window.scoreLabel, window.lBonus}) {
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 15);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 128, 0));
  }
  EXPECT_EQ(window.bNewGame->text(), QString::fromUtf8("新游戏"));
  EXPECT_EQ(window.bHighScore->text(), QString::fromUtf8("英雄榜"));
  EXPECT_EQ(window.bNewGame->font().pixelSize(), 13);
  EXPECT_TRUE(window.bNewGame->font().bold());
  EXPECT_TRUE(window.pnlHint->lHint()->text().startsWith(QString::fromUtf8("翰墨方阵  ")));
}

TEST(MainWindow, MenuCaptionsChecksAndLevelGroup) {
  TestProgram program;
  const MainMenu& menu = program.A().MainMenu1;
  const std::vector<std::pair<QMenu*, QStringList>> expected{
      {menu.gameMenu,
       {"游戏(&G)", "新游戏(&N)", "成语接龙", "成语本(&B)...", "复习(&R)...", "英雄榜(&H)...", "-",
        "退出(&X)"}},
      {menu.optionsMenu,
       {"选项(&O)", "声音(&S)", "音乐(&M)", "继续上次的棋局(&G)", "音量控制(&V)", "-", "难度 - 低",
        "难度 - 中", "难度 - 高"}},
      {menu.helpMenu, {"帮助(&H)", "帮助 (&H)", "主页 (&W)", "-", "关于 (&A)"}},
  };
  ASSERT_EQ(program.A().suiForm1->menuBar()->actions().size(), 3);
  for (const auto& [dropDown, captions] : expected) {
    QStringList shown{dropDown->title()};
    for (const QAction* action : dropDown->actions())
      if (action->isVisible()) shown << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(shown, captions);
  }
  EXPECT_EQ(menu.newGameItem->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(menu.explanationsItem->text(), QString::fromUtf8("成语注解(&D)"));
  EXPECT_FALSE(menu.explanationsItem->isVisible());
  EXPECT_TRUE(menu.miSound->isChecked() && menu.miMusic->isChecked() && menu.miResume->isChecked() &&
              menu.miLevel1->isChecked());

  ShowRunning(program.A());  // the options are loaded: sound on
  menu.miLevel3->trigger();
  EXPECT_TRUE(menu.miLevel3->isChecked());
  EXPECT_FALSE(menu.miLevel1->isChecked() || menu.miLevel2->isChecked());
  EXPECT_EQ(menu.Levels->checkedAction()->data().toInt(), 3);
  menu.miSound->trigger();
  EXPECT_FALSE(menu.miSound->isChecked());
}

TEST(MainWindow, FirstShowRunsItsStepsOnceInOrder) {
  TestProgram program;
  MainWindow& window = program.A();
  std::vector<std::string> notes;
  program.onStep = [&](std::string_view step) {
    if (step == "LoadRecords") notes.push_back("folder " + window.ExeFolder());
    if (step != "NewGame") return;
    notes.push_back(window.Images().Prepared() ? "images ready" : "images missing");
    notes.push_back(window.windowHandle()->isExposed() ? "on screen" : "off screen");
  };
  EXPECT_TRUE(window.ExeFolder().empty());
  window.show();
  // The first game waits for the window's first frame, so that its beads appear on screen.
  EXPECT_EQ(program.steps, Steps({"ExeFolder", "LoadRecords", "CollectMusicFiles", "PrepareBeadImages"}));
  EXPECT_EQ(BeadCount(window.Game().State.Board), 0);
  window.hide();
  ShowRunning(window);
  window.hide();
  ShowRunning(window);

  EXPECT_EQ(program.steps, Steps({"ExeFolder", "LoadRecords", "CollectMusicFiles", "PrepareBeadImages",
                                  "NewGame", "MusicThread"}));
  EXPECT_EQ(notes, Steps({"folder " + program.ProgramFolder().toStdString(), "images ready", "on screen"}));
  EXPECT_EQ(BeadCount(window.Game().State.Board), 8);
  EXPECT_EQ(window.lb->count(), static_cast<int>(window.Game().State.TargetList.size()));
  EXPECT_GT(window.lb->count(), 0);
}

TEST(MainWindow, EveryWayOfClosingChecksTheScoreThenDestroyingSaves) {
  const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> ways{
      {"close request", [](MainWindow& window) { window.close(); }},
      {"title-bar button",
       [](MainWindow& window) {
         QTest::mouseClick(window.suiForm1->findChild<QAbstractButton*>("closeButton"), Qt::LeftButton);
       }},
  };
  for (const auto& [name, closeWindow] : ways) {
    SCOPED_TRACE(name);
    TestProgram program;
    ShowRunning(program.A());
    program.steps.clear();
    closeWindow(program.A());
    EXPECT_FALSE(program.A().isVisible());
    program.DestroyWindows();
    EXPECT_EQ(program.steps, Steps({"CheckHighScore", "SaveRecords"}));
  }
}

TEST(MainWindow, DoubleClickOnAListedIdiomSpendsABonus) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  const std::string entry(window.Game().Table.IdiomText(window.Game().State.TargetList.front().Record));
  QListWidget& list = *window.lb;
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

  EXPECT_EQ(window.Game().State.BonusCount, 2);
  EXPECT_EQ(window.lBonus->text(), "Bonus: 2");
  EXPECT_EQ(list.count(), static_cast<int>(window.Game().State.TargetList.size()));
  EXPECT_TRUE(window.pnlHint->lHint()->text().startsWith(view::GbkText(entry)));
}

TEST(MainWindow, WheelOverABeadSelectsItThroughTheBoardsCoordinates) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  const auto& chars = window.Game().State.Board.Chars;
  const int cell = static_cast<int>(std::find_if(chars.begin(), chars.end(), [](auto c) { return c != 0; }) -
                                    chars.begin());
  const QPoint inWindow = window.pb->mapTo(&window, QPoint(cell % 9 * 36 + 18, cell / 9 * 36 + 18));
  QWheelEvent wheel(inWindow, window.mapToGlobal(inWindow), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &wheel);
  EXPECT_EQ(window.Game().State.SelectedCell, cell);
}

TEST(MainWindow, TimerRunsTheScoreBoxAfterTheScore) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  window.Game().State.Score = 12;
  QElapsedTimer waited;
  waited.start();
  while (window.pbScore->DisplayedScore() != 12 && waited.elapsed() < 5000) QTest::qWait(10);
  EXPECT_EQ(window.pbScore->DisplayedScore(), 12);
}

}  // namespace
}  // namespace jadeink::main
