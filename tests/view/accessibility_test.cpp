// The board, its cells, the score, the list and the hint line as assistive technology reads them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QtTest/QTest>

#include "engine/operations.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::BoardFixture;

// Each test starts from SetBoard's rows: row 0 holds seven beads of colours 1 to 7, and cell 80
// holds one of colour 1.
class Accessibility : public BoardFixture {
 protected:
  Accessibility() {
    Refill();
    SetBoard({{0, "国国国国国国国", "1234567"}, {8, "........国", "........1"}});
    board_ = QAccessible::queryAccessibleInterface(&view_);
  }

  // Children are indexed row × 9 + column, so Name(14) reads row 1, column 5, spoken one-based as
  // 第2行第6列.
  QString Name(int cell) const { return board_->child(cell)->text(QAccessible::Name); }

  QAccessibleInterface* board_ = nullptr;
};

TEST_F(Accessibility, BoardIsATableOfEightyOneNamedCells) {
  ASSERT_NE(board_, nullptr);
  EXPECT_EQ(board_->role(), QAccessible::Table);
  EXPECT_EQ(board_->childCount(), 81);
  QAccessibleTableInterface* table = board_->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 9);
  EXPECT_EQ(table->columnCount(), 9);

  // Colours 1 to 7 are named in order. Cell 7 lies past row 0's seven beads and reads 空. Cell 80
  // holds colour 1, hence 红色 like cell 0.
  const char* const names[] = {"第1行第1列 红色 国", "第1行第2列 黄色 国",   "第1行第3列 绿色 国",
                               "第1行第4列 橙色 国", "第1行第5列 天蓝色 国", "第1行第6列 蓝色 国",
                               "第1行第7列 紫色 国", "第1行第8列 空"};
  for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(Name(cell), QString::fromUtf8(names[cell])) << cell;
  EXPECT_EQ(Name(80), QString::fromUtf8("第9行第9列 红色 国"));
  EXPECT_EQ(Name(14), QString::fromUtf8("第2行第6列 空"));

  // cellAt(2, 5) must be the very object at child 2 × 9 + 5 = 23. Row 9 and child 81 lie outside
  // the board and give null.
  QAccessibleInterface* cell = table->cellAt(2, 5);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell, board_->child(23));
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->parent(), board_);
  EXPECT_EQ(board_->indexOfChild(cell), 23);
  EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
  EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 5);
  EXPECT_EQ(table->cellAt(9, 0), nullptr);
  EXPECT_EQ(board_->child(81), nullptr);
}

TEST_F(Accessibility, CellNamesFollowTheBoard) {
  // Only the Board handed to ShowBoard changes, and the cell's name follows it.
  game_.State.Board.Chars[0] = 0;
  game_.State.Board.Colours[0] = 0;
  view_.ShowBoard(game_.State.Board);
  EXPECT_EQ(Name(0), QString::fromUtf8("第1行第1列 空"));
}

// The selected bead reads as selected, the cursor's cell as focused, before and after a move.
TEST_F(Accessibility, SelectionAndFocusFollowTheKeyboard) {
  // Keyboard input reaches the view only once its window is active and it holds focus. The cursor
  // then starts on the centre cell 40, at row 4, column 4.
  view_.show();
  view_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
  view_.setFocus();
  ASSERT_TRUE(view_.hasFocus());
  EXPECT_EQ(board_->focusChild(), board_->child(40));

  // From 40, three Up and three Left presses reach cell 10. One more Up and one more Left reach
  // cell 0, and Space selects its bead.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                      Qt::Key_Up, Qt::Key_Left, Qt::Key_Space}) {
    QTest::keyClick(&view_, key);
  }
  EXPECT_TRUE(board_->child(0)->state().selected);
  EXPECT_TRUE(board_->child(0)->state().focused);
  EXPECT_EQ(board_->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{board_->child(0)});

  // Down moves the cursor to cell 9 while the selection stays on 0. Return then moves the selected
  // bead there, which the fixture counts as one shown turn.
  QTest::keyClick(&view_, Qt::Key_Down);
  EXPECT_TRUE(board_->child(9)->state().focused);
  EXPECT_FALSE(board_->child(0)->state().focused);
  QTest::keyClick(&view_, Qt::Key_Return);
  ASSERT_EQ(turnsShown_, 1);
  EXPECT_EQ(board_->focusChild(), board_->child(9));
  EXPECT_EQ(Name(9), QString::fromUtf8("第2行第1列 红色 国"));
  EXPECT_FALSE(board_->child(9)->state().selected);
  EXPECT_EQ(board_->tableInterface()->selectedCellCount(), 0);
  EXPECT_EQ(Name(0), QString::fromUtf8("第1行第1列 空"));

  view_.clearFocus();
  EXPECT_EQ(board_->focusChild(), nullptr);
  EXPECT_FALSE(board_->child(9)->state().focused);
}

TEST(AccessibleText, ScoreListAndHintLineAreReadable) {
  ScoreBox score(testing::PreparedImages());
  QAccessibleInterface* scoreInterface = QAccessible::queryAccessibleInterface(&score);
  EXPECT_EQ(scoreInterface->text(QAccessible::Name), "Score 0");
  // Tick is called until it returns false; after that, the name and the value both show the full
  // 120.
  while (score.Tick(120)) {
  }
  EXPECT_EQ(scoreInterface->text(QAccessible::Name), "Score 120");
  EXPECT_EQ(scoreInterface->text(QAccessible::Value), "120");

  TargetListBox list(testing::PreparedImages());
  list.SetEntries(IdiomWriting(testing::ListTable().Table()),
                  {testing::ListEntry("画龙点睛", 3), testing::ListEntry("一心一意", 1)});
  QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(&list);
  EXPECT_EQ(listInterface->text(QAccessible::Name), QString::fromUtf8("目标成语"));
  ASSERT_EQ(listInterface->childCount(), 2);
  EXPECT_EQ(listInterface->child(0)->text(QAccessible::Name), QString::fromUtf8("画龙点睛 绿色"));
  EXPECT_EQ(listInterface->child(1)->text(QAccessible::Name), QString::fromUtf8("一心一意 红色"));

  // The hint bar itself is named 提示, and the explanation is read from its inner label.
  HintBar hint;
  hint.ShowExplanation(QString::fromUtf8("画龙点睛 huà lóng diǎn jīng"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&hint)->text(QAccessible::Name), QString::fromUtf8("提示"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(hint.lHint())->text(QAccessible::Name),
            QString::fromUtf8("画龙点睛 huà lóng diǎn jīng"));
}

}  // namespace
}  // namespace jadeink::view
