// Keyboard play in the main window: the board has the focus at once, Tab reaches the list and
// the two buttons, each marked, F2 still starts a new game while the board has the focus, a move
// the keys cannot make is told on the hint line; and what a screen reader finds there.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <tuple>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::ShowRunning;
using testing::TestProgram;

engine::CellIndex FirstBead(const engine::Board& board) {
  engine::CellIndex cell = 0;
  while (cell < engine::CellCount && board.IsEmpty(cell)) ++cell;
  return cell;
}

// The arrow keys take the board's cursor to `cell`, a row or a column at a time.
void MoveCursorTo(view::BoardView& board, engine::CellIndex cell) {
  const view::KeyboardCursor& cursor = board.Cursor();
  for (int key = 0; key < 2 * engine::BoardSide && cursor.Cell() != cell; ++key) {
    if (cursor.Row() != cell / engine::BoardSide) {
      QTest::keyClick(&board, cursor.Row() < cell / engine::BoardSide ? Qt::Key_Down : Qt::Key_Up);
    } else {
      QTest::keyClick(&board, cursor.Column() < cell % engine::BoardSide ? Qt::Key_Right : Qt::Key_Left);
    }
  }
  ASSERT_EQ(cursor.Cell(), cell);
}

TEST(KeyboardFocus, TheBoardTakesTheFocusAtShowAndTabGoesToTheListAndBack) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), &window.Board());

  // Each control, reached by Tab, looks different from when the focus is elsewhere.
  const std::vector<QWidget*> order{&window.Targets(), Control<QWidget>(window, "bNewGame"),
                                    Control<QWidget>(window, "bHighScore"), &window.Board()};
  std::vector<QImage> unfocused;
  for (QWidget* control : order) unfocused.push_back(control->grab().toImage());
  for (std::size_t i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), order[i]) << "Tab " << i + 1;
    EXPECT_NE(order[i]->grab().toImage(), unfocused[i])
        << order[i]->objectName().toStdString() << " shows no focus";
  }

  // A bead picked up by the keyboard; F2 deals a new game, which drops the selection.
  const engine::GameState& state = window.Game().State;
  const engine::CellIndex bead = FirstBead(state.Board);
  MoveCursorTo(window.Board(), bead);
  QTest::keyClick(&window.Board(), Qt::Key_Space);
  ASSERT_EQ(state.SelectedCell, bead);
  QTest::keyClick(&window.Board(), Qt::Key_F2);
  EXPECT_EQ(state.SelectedCell, -1);
}

// The dealt beads moved so that the one in the corner is walled in: it cannot go anywhere.
TEST(KeyboardFocus, AMoveTheKeysCannotMakeIsToldOnTheHintLine) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  testing::ResumeChanged(window, [](engine::GameState& state) {
    engine::Board& board = state.Board;
    std::vector<std::pair<engine::CharCode, engine::ColourIndex>> beads;
    for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell) {
      const auto index = static_cast<std::size_t>(cell);
      if (board.IsEmpty(cell)) continue;
      beads.emplace_back(board.Chars[index], board.Colours[index]);
      board.Chars[index] = 0;
      board.Colours[index] = 0;
    }
    ASSERT_GE(beads.size(), 3u);
    std::vector<engine::CellIndex> places{0, 1, 9};
    for (engine::CellIndex cell = engine::CellCount - 1; places.size() < beads.size(); --cell)
      places.push_back(cell);
    for (std::size_t i = 0; i < beads.size(); ++i) {
      const auto index = static_cast<std::size_t>(places[i]);
      std::tie(board.Chars[index], board.Colours[index]) = beads[i];
    }
  });

  for (const auto& [key, times] : {std::pair{Qt::Key_Up, 4},
                                   {Qt::Key_Left, 4},
                                   {Qt::Key_Space, 1},
                                   {Qt::Key_Right, 4},
                                   {Qt::Key_Space, 1}})
    for (int i = 0; i < times; ++i) QTest::keyClick(&window.Board(), key);
  EXPECT_EQ(window.Game().State.SelectedCell, 0);
  EXPECT_EQ(window.Hint().lHint()->text(), QStringLiteral("走不通"));
}

TEST(WindowAccessibility, BoardScoreBonusCountAndTitleButtonsAreNamed) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.Board())->text(QAccessible::Name),
            QString::fromUtf8("棋盘"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Control<view::ScoreBox>(window, "pbScore"))
                ->text(QAccessible::Name),
            "Score 0");
  for (const auto& [button, name] : {std::pair{"minimiseButton", "最小化"}, {"closeButton", "关闭"}}) {
    QWidget* widget = Control<widgets::SkinnedFrame>(window, "suiForm1")->findChild<QWidget*>(button);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
              QString::fromUtf8(name));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Control<QLabel>(window, "lBonus"))->text(QAccessible::Name),
            "Bonus: 3");
}

}  // namespace
}  // namespace jadeink::main
