// The main window: its layout, texts and menu, the order of its steps, and its event bindings.
#include "main/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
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
#include "records/dialog/high_score_dialog.h"
#include "support/board_drawing.h"
#include "support/wait_until.h"
#include "view/board_view.h"
#include "view/gbk_text.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::MenuItem;
using testing::ShowRunning;
using testing::Steps;
using testing::TestProgram;

int BeadCount(const engine::Board& board) {
  return static_cast<int>(
      std::count_if(board.Chars.begin(), board.Chars.end(), [](auto c) { return c != 0; }));
}

// What the player sees of the layout, whatever its numbers: every control whole on the frame's face
// below the menu, none covering another, the board's 81 cells whole inside their border, and the
// labels wide enough for their text. Where each control stands is the screenshots' concern.
TEST(MainWindow, EveryControlIsWholeOnTheFaceAndNoneCoversAnother) {
  TestProgram program;
  MainWindow& window = program.A();
  window.show();
  // The window is fixed at 500 by 409: equal minimum and maximum sizes leave the player nothing to
  // resize.
  EXPECT_EQ(window.size(), QSize(500, 409));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const auto* frame = Control<widgets::SkinnedFrame>(window, "suiForm1");
  // The skinned frame is flush with the window's top and one pixel in from its left, right and
  // bottom edges.
  EXPECT_EQ(frame->geometry(), window.rect().adjusted(1, 0, -1, -1));

  // The rectangle below ContentTop, across the frame's full width: each control's geometry must
  // lie wholly inside it, so no control reaches up into the caption or menu area.
  const QRect face(0, frame->ContentTop(), frame->width(), frame->height() - frame->ContentTop());
  std::vector<const QWidget*> controls;
  // The eight controls the player sees side by side; pbScore and pb are left out because they sit
  // inside Panel2 and Panel1 and are checked against their panels below.
  for (const char* name : {"Label1", "Panel2", "bNewGame", "bHighScore", "lBonus", "lb", "Panel1", "pnlHint"})
    controls.push_back(Control<QWidget>(window, name));
  for (const QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(face.contains(control->geometry()))
        << control->geometry().x() << ", " << control->geometry().y();
    for (const QWidget* other : controls) {
      if (other == control) continue;
      // The score label stands on its panel's top edge: a shared line of pixels covers nothing.
      const QRect common = control->geometry().intersected(other->geometry());
      // Each pair is checked from both sides. An intersection one pixel high or one pixel wide
      // passes, but a 2 by 2 overlap fails, so two controls may touch along an edge yet never
      // share an area.
      EXPECT_TRUE(common.height() <= 1 || common.width() <= 1) << other->objectName().toStdString();
    }
  }
  // The score's digits and the board fill their sunken or bordered panels, a pixel in from each side.
  const struct {
    const char* inner;
    const char* panel;
  } insets[] = {{"pbScore", "Panel2"}, {"pb", "Panel1"}};
  // Each inner widget stands at (1, 1) in its panel, and its size plus 2 still fits, so at least
  // one pixel of the panel shows on every side.
  for (const auto& [inner, panel] : insets) {
    SCOPED_TRACE(inner);
    const QWidget* shown = Control<QWidget>(window, inner);
    EXPECT_EQ(shown->parentWidget(), Control<QWidget>(window, panel));
    EXPECT_EQ(shown->pos(), QPoint(1, 1));
    EXPECT_LE(shown->width() + 2, shown->parentWidget()->width());
    EXPECT_LE(shown->height() + 2, shown->parentWidget()->height());
  }
  // Nine cells of 36 pixels each way give a 324 by 324 board.
  EXPECT_EQ(window.Board().size(), QSize(9 * 36, 9 * 36));
  for (const char* name : {"Label1", "lBonus"}) {
    const auto* label = Control<QLabel>(window, name);
    SCOPED_TRACE(label->text().toStdString());
    // horizontalAdvance measures the text in the label's own bold 15-pixel font, so a narrower
    // label would cut off part of its text.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  }

  // The board's single border is the skin's grey, as the list's is, not the highlight colour.
  const QImage board = Control<QFrame>(window, "Panel1")->grab().toImage();
  // The points are the top-left corner and one point on each of the right and bottom edges;
  // masking with 0xFFFFFF drops the alpha byte so only the colour is compared.
  for (const QPoint edge : {QPoint(0, 0), QPoint(329, 165), QPoint(165, 329)})
    EXPECT_EQ(board.pixel(edge) & 0xFFFFFF, 0x7F7F7Fu) << edge.x() << ", " << edge.y();
}

TEST(MainWindow, TitlesTextsAndFonts) {
  TestProgram program;
  MainWindow& window = program.A();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("翰墨方阵"));
  // With no system frame, the skinned frame draws the caption and its buttons; the minimise hint
  // keeps minimising possible, and the frame must supply the matching button.
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  const auto* frame = Control<widgets::SkinnedFrame>(window, "suiForm1");
  ASSERT_NE(frame->findChild<QAbstractButton*>("minimiseButton"), nullptr);

  const widgets::FrameStyle& caption = frame->Style();
  // Unlike the window title, the caption starts with a space.
  EXPECT_EQ(caption.Caption, QString::fromUtf8(" 翰墨方阵"));
  EXPECT_TRUE(caption.CaptionFont.bold());
  EXPECT_EQ(caption.CaptionFont.pixelSize(), 12);
  EXPECT_EQ(caption.CaptionColour, QColor(255, 0, 0));

  const auto* scoreLabel = Control<QLabel>(window, "Label1");
  const auto* bonusLabel = Control<QLabel>(window, "lBonus");
  EXPECT_EQ(scoreLabel->text(), "Score");
  EXPECT_EQ(bonusLabel->text(), "Bonus: 3");
  for (const QLabel* label : {scoreLabel, bonusLabel}) {
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 15);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 128, 0));
  }
  const auto* newGameButton = Control<QPushButton>(window, "bNewGame");
  EXPECT_EQ(newGameButton->text(), QString::fromUtf8("新游戏"));
  EXPECT_EQ(Control<QPushButton>(window, "bHighScore")->text(), QString::fromUtf8("英雄榜"));
  EXPECT_EQ(newGameButton->font().pixelSize(), 13);
  EXPECT_TRUE(newGameButton->font().bold());
  // Only the start is compared because the hint line goes on after the two spaces.
  EXPECT_TRUE(window.Hint().lHint()->text().startsWith(QString::fromUtf8("翰墨方阵  ")));
}

TEST(MainWindow, MenuCaptionsChecksAndLevelGroup) {
  TestProgram program;
  MainWindow& window = program.A();
  // For each drop-down, the title comes first and then each visible action's text, with a
  // separator written as "-".
  const std::vector<std::pair<QMenu*, QStringList>> expected{
      {Control<QMenu>(window, "G1"),
       {"游戏(&G)", "新游戏(&N)", "撤销(&U)", "成语接龙", "成语本(&B)...", "复习(&R)...", "学习统计(&T)...",
        "英雄榜(&H)...", "-", "退出(&X)"}},
      {Control<QMenu>(window, "O1"),
       {"选项(&O)", "声音(&S)", "音乐(&M)", "继续上次的棋局(&G)", "多出到期的成语(&U)", "消除时朗读(&P)",
        "音量控制(&V)", "-", "难度 - 低", "难度 - 中", "难度 - 高", "-", "字形(&F)"}},
      {Control<QMenu>(window, "H1"), {"帮助(&H)", "帮助 (&H)", "主页 (&W)", "-", "关于 (&A)"}},
  };
  // The bar holds exactly the three drop-downs below; nothing else is added to it.
  ASSERT_EQ(Control<widgets::SkinnedFrame>(window, "suiForm1")->menuBar()->actions().size(), 3);
  QStringList scripts;
  // The script items form a separate menu, and only their texts are compared.
  for (const QAction* item : Control<QMenu>(window, "scriptMenu")->actions()) scripts << item->text();
  EXPECT_EQ(scripts, (QStringList{"简体", "繁體（台灣）", "繁體（香港）"}));
  for (const auto& [dropDown, captions] : expected) {
    QStringList shown{dropDown->title()};
    for (const QAction* action : dropDown->actions())
      if (action->isVisible()) shown << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(shown, captions);
  }
  EXPECT_EQ(MenuItem(window, "N1")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(MenuItem(window, "undoItem")->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_FALSE(MenuItem(window, "undoItem")->isEnabled()) << "no turn to take back yet";
  // These checks are the defaults shown before any profile is read, and level 1 is the checked
  // level.
  for (const char* checked : {"miSound", "miMusic", "miResume", "dealDueItem", "miLevel1"})
    EXPECT_TRUE(MenuItem(window, checked)->isChecked()) << checked;

  ShowRunning(window);  // the options are loaded: sound on
  // The three level items share an action group: checking level 3 unchecks the other two, and the
  // group's checked action carries the level number 3 as its data.
  MenuItem(window, "miLevel3")->trigger();
  EXPECT_TRUE(MenuItem(window, "miLevel3")->isChecked());
  EXPECT_FALSE(MenuItem(window, "miLevel1")->isChecked() || MenuItem(window, "miLevel2")->isChecked());
  EXPECT_EQ(MenuItem(window, "miLevel3")->actionGroup()->checkedAction()->data().toInt(), 3);
  // After ShowRunning, sound is on, so one trigger turns its check off.
  MenuItem(window, "miSound")->trigger();
  EXPECT_FALSE(MenuItem(window, "miSound")->isChecked());
}

TEST(MainWindow, FirstShowRunsItsStepsOnceInOrder) {
  TestProgram program;
  MainWindow& window = program.A();
  std::vector<std::string> notes;
  // Notes are taken at two steps: at LoadRecords, the folder already known; at NewGame, whether
  // the bead images are ready and the window is exposed. This shows that NewGame runs after
  // PrepareBeadImages and only once the window is on screen.
  program.onStep = [&](std::string_view step) {
    if (step == "LoadRecords") notes.push_back("folder " + window.ExeFolder());
    if (step != "NewGame") return;
    notes.push_back(window.Images().Prepared() ? "images ready" : "images missing");
    notes.push_back(window.windowHandle()->isExposed() ? "on screen" : "off screen");
  };
  // The folder stays empty until the first show runs its ExeFolder step.
  EXPECT_TRUE(window.ExeFolder().empty());
  window.show();
  // The first game waits for the window's first frame, so that its beads appear on screen.
  EXPECT_EQ(program.steps, Steps({"ExeFolder", "LoadRecords", "CollectMusicFiles", "PrepareBeadImages"}));
  // No game has been dealt yet, so every cell is still zero.
  EXPECT_EQ(BeadCount(window.Game().State.Board), 0);
  // Hiding and showing twice more adds NewGame and MusicThread only once, so later shows do not
  // repeat the first show's steps.
  window.hide();
  ShowRunning(window);
  window.hide();
  ShowRunning(window);

  EXPECT_EQ(program.steps, Steps({"ExeFolder", "LoadRecords", "CollectMusicFiles", "PrepareBeadImages",
                                  "NewGame", "MusicThread"}));
  // NewGame is noted once, with the images prepared and the window exposed; LoadRecords already
  // sees the program folder.
  EXPECT_EQ(notes, Steps({"folder " + program.ProgramFolder().toStdString(), "images ready", "on screen"}));
  // The first game deals 8 beads.
  EXPECT_EQ(BeadCount(window.Game().State.Board), 8);
  // The list widget has one row for each target in the game state, and there is at least one.
  EXPECT_EQ(window.Targets().count(), static_cast<int>(window.Game().State.TargetList.size()));
  EXPECT_GT(window.Targets().count(), 0);
}

TEST(MainWindow, EveryWayOfClosingChecksTheScoreThenDestroyingSaves) {
  const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> ways{
      {"close request", [](MainWindow& window) { window.close(); }},
      {"title-bar button",
       [](MainWindow& window) {
         QTest::mouseClick(
             Control<widgets::SkinnedFrame>(window, "suiForm1")->findChild<QAbstractButton*>("closeButton"),
             Qt::LeftButton);
       }},
  };
  for (const auto& [name, closeWindow] : ways) {
    SCOPED_TRACE(name);
    TestProgram program;
    ShowRunning(program.A());
    program.steps.clear();
    // The steps are cleared first, so only what closing and destroying add is compared.
    closeWindow(program.A());
    // Closing only hides the window. It records CheckHighScore, while SaveRecords waits until
    // DestroyWindows tears the windows down, so the order is fixed as score check then save.
    EXPECT_FALSE(program.A().isVisible());
    program.DestroyWindows();
    EXPECT_EQ(program.steps, Steps({"CheckHighScore", "SaveRecords"}));
  }
}

TEST(MainWindow, DoubleClickOnAListedIdiomSpendsABonus) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // The first target's text is read before the double click, because spending the bonus can change
  // the list.
  const std::string entry(window.Game().Table.IdiomText(window.Game().State.TargetList.front().Record));
  QListWidget& list = window.Targets();
  // visualItemRect gives coordinates in the viewport, so the double click goes to the viewport at
  // the centre of row 0.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

  // The fresh game's 3 bonuses drop to 2, and the label follows.
  EXPECT_EQ(window.Game().State.BonusCount, 2);
  EXPECT_EQ(Control<QLabel>(window, "lBonus")->text(), "Bonus: 2");
  EXPECT_EQ(list.count(), static_cast<int>(window.Game().State.TargetList.size()));
  // The hint line starts with the spent idiom, converted by GbkText from the table's text.
  EXPECT_TRUE(window.Hint().lHint()->text().startsWith(view::GbkText(entry)));
}

// Nothing happens silently: a double click with no bonus left says so, and the game's end says so
// with its score before the high-score table shows, and stays on the hint line.
TEST(MainWindow, NoBonusLeftAndTheGameOverAreToldOnTheHintLine) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // The running game is given no bonuses, a board from DrawFullBoard and a score of 7, so the next
  // move ends it.
  testing::ResumeChanged(window, [](engine::GameState& state) {
    state.BonusCount = 0;
    state.Board = jadeink::testing::DrawFullBoard("口", {{8, "口口口口口口口口"}});
    state.Score = 7;
  });
  // Row 0 is asked for through the list's signal directly; with BonusCount at 0 the window refuses
  // the request and says so on the hint line.
  emit window.Targets().BonusRequested(0);
  EXPECT_EQ(window.Hint().lHint()->text(), QString::fromUtf8("没有奖励了"));

  QString hintWhenTableShown;
  // The callback runs while the high-score dialog is showing, so it records the hint as it reads
  // at that moment.
  const testing::HighScorePlayer table(
      [&](records::dialog::HighScoreDialog&) { hintWhenTableShown = window.Hint().lHint()->text(); });
  // Press at the centre of column 7, row 8 (x = 7 * 36 + 18 = 270), move to column 8 of the same
  // row, and release there: this one move ends the game, and the table shows exactly once.
  window.Board().PressAt(QPoint(7 * 36 + 18, 8 * 36 + 18));
  window.Board().MoveOver(QPoint(8 * 36 + 18, 8 * 36 + 18));
  window.Board().ReleaseAt(QPoint(8 * 36 + 18, 8 * 36 + 18));
  EXPECT_EQ(table.shown, 1);
  EXPECT_EQ(hintWhenTableShown, QString::fromUtf8("游戏结束，得分 7"));
  // The game-over text remains on the hint line after the table closes.
  EXPECT_EQ(window.Hint().lHint()->text(), QString::fromUtf8("游戏结束，得分 7"));
  EXPECT_FALSE(MenuItem(window, "undoItem")->isEnabled()) << "a finished game has nothing to take back";
}

// 撤销 takes back a spent bonus exactly and is greyed again until the next turn.
TEST(MainWindow, UndoTakesBackTheLastTurnOnce) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // The game has just started, so there is no turn to undo yet.
  QAction* undo = MenuItem(window, "undoItem");
  ASSERT_FALSE(undo->isEnabled());
  // A full copy of the state, kept to compare against after the undo.
  const engine::GameState before = window.Game().State;
  emit window.Targets().BonusRequested(0);
  ASSERT_EQ(window.Game().State.BonusCount, before.BonusCount - 1);
  ASSERT_TRUE(undo->isEnabled());

  undo->trigger();
  EXPECT_EQ(window.Game().State.BonusCount, before.BonusCount);
  EXPECT_EQ(window.Game().State.Board.Chars, before.Board.Chars);
  EXPECT_EQ(window.Game().State.TargetList, before.TargetList);
  // The random generator's state is restored as well, so the deals that follow the undo match
  // those that would have followed before the turn.
  EXPECT_EQ(window.Game().State.Random.State(), before.Random.State());
  // The board view's shown cells return too, not just the game state.
  EXPECT_EQ(window.Board().Shown().Chars, before.Board.Chars);
  EXPECT_EQ(window.Targets().count(), static_cast<int>(before.TargetList.size()));
  EXPECT_EQ(Control<QLabel>(window, "lBonus")->text(), QString("Bonus: %1").arg(before.BonusCount));
  // A second undo is unavailable: only the last turn can be taken back.
  EXPECT_FALSE(undo->isEnabled()) << "one turn only";
}

TEST(MainWindow, WheelOverABeadSelectsItThroughTheBoardsCoordinates) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // The index of the first non-empty cell. The column is cell % 9 and the row is cell / 9, plus 18
  // for the centre: cell 20 gives column 2, row 2, point (90, 90) on the board.
  const auto& chars = window.Game().State.Board.Chars;
  const int cell = static_cast<int>(std::find_if(chars.begin(), chars.end(), [](auto c) { return c != 0; }) -
                                    chars.begin());
  const QPoint inWindow = window.Board().mapTo(&window, QPoint(cell % 9 * 36 + 18, cell / 9 * 36 + 18));
  // One notch up (angle delta 120) at the bead's point in window coordinates, sent to the window
  // rather than the board, so the window must map the point back to the board's cell.
  QWheelEvent wheel(inWindow, window.mapToGlobal(inWindow), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &wheel);
  EXPECT_EQ(window.Game().State.SelectedCell, cell);
}

TEST(MainWindow, TimerRunsTheScoreBoxAfterTheScore) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  // Plays on until the score rises, so the score box has a new value to reach.
  testing::PlayUntilItScores(window);
  const int score = window.Game().State.Score;
  const auto* scoreBox = Control<view::ScoreBox>(window, "pbScore");
  // Right after the score changes, the box still shows a smaller number.
  EXPECT_LT(scoreBox->DisplayedScore(), score) << "counted up, not shown at once";
  // WaitUntil keeps polling until the timer-driven count reaches the game's score.
  EXPECT_TRUE(jadeink::testing::WaitUntil([scoreBox, score] { return scoreBox->DisplayedScore() == score; }));
}

}  // namespace
}  // namespace jadeink::main
