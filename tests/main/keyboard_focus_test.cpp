// Keyboard play in the main window: the board has the focus at once, Tab reaches the list, F2
// still starts a new game while the board has the focus; and what a screen reader finds there.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <utility>

#include "program_fixture.h"
#include "view/board_view.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::ShowRunning;
using testing::TestProgram;

TEST(KeyboardFocus, TheBoardTakesTheFocusAtShowAndTabGoesToTheListAndBack) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), window.pb);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.lb);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.pb);

  // A bead picked up by the keyboard; F2 deals a new game, which drops the selection.
  QTest::keyClick(window.pb, Qt::Key_Right);
  engine::GameState& state = window.Game().State;
  const engine::CellIndex cell = window.pb->Cursor().Cell();
  state.SelectedCell = cell;
  QTest::keyClick(window.pb, Qt::Key_F2);
  EXPECT_EQ(state.SelectedCell, -1);
}

TEST(WindowAccessibility, BoardScoreBonusCountAndTitleButtonsAreNamed) {
  TestProgram program;
  MainWindow& window = program.A();
  ShowRunning(window);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.pb)->text(QAccessible::Name),
            QString::fromUtf8("棋盘"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.pbScore)->text(QAccessible::Name), "Score 0");
  for (const auto& [button, name] : {std::pair{"minimiseButton", "最小化"}, {"closeButton", "关闭"}}) {
    QWidget* widget = window.suiForm1->findChild<QWidget*>(button);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
              QString::fromUtf8(name));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.lBonus)->text(QAccessible::Name), "Bonus: 3");
}

}  // namespace
}  // namespace jadeink::main
