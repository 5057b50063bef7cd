// A turn plays back on the window's clock: the event loop runs between its frames, the player's
// input waits until it has played, and the view ends on the state the turn left.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTimer>
#include <QtTest/QTest>

#include "engine/operations.h"
#include "view/board_accessible.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

class Playback : public testing::PlayFixture {
 protected:
  Playback() { controller_->Playback().SetPause(nullptr); }  // the real clock

  bool Playing() const { return controller_->Playback().Playing(); }
};

TEST_F(Playback, TheWindowRunsWhileATurnPlaysAndInputWaitsForItsEnd) {
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(2, 0));
  view_.ReleaseAt(Pixel(2, 0));
  ASSERT_TRUE(Playing());
  EXPECT_TRUE(game_.State.Board.IsEmpty(0)) << "the state is the turn's end at once";
  EXPECT_FALSE(view_.Shown().IsEmpty(0)) << "the view has not got there yet";

  bool ranMeanwhile = false;
  QTimer::singleShot(0, [&] { ranMeanwhile = Playing(); });
  view_.PressAt(Pixel(0, 2));  // the other bead: waits
  EXPECT_EQ(game_.State.SelectedCell, -1);

  ASSERT_TRUE(QTest::qWaitFor([this] { return !Playing(); }, 5000));
  EXPECT_TRUE(ranMeanwhile) << "the event loop ran during the animation";
  EXPECT_EQ(game_.State.SelectedCell, 2) << "the waiting press came after the turn";
  EXPECT_EQ(view_.Shown().Chars, game_.State.Board.Chars);
  EXPECT_EQ(turnsShown_, 1);
}

// A screen reader's question during an animation is answered from the board on screen at once.
TEST_F(Playback, AScreenReaderReadsTheShownBoardDuringAnAnimation) {
  view_.show();
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(2, 0));
  view_.ReleaseAt(Pixel(2, 0));
  ASSERT_TRUE(Playing());
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&view_);
  ASSERT_NE(board, nullptr);
  const QString during = board->child(0)->text(QAccessible::Name);
  EXPECT_EQ(during, CellName(view_, view_.Shown(), 0));
  EXPECT_NE(during, CellName(view_, game_.State.Board, 0)) << "the bead has not left yet on screen";
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Playing(); }, 5000));
  EXPECT_EQ(board->child(0)->text(QAccessible::Name), CellName(view_, game_.State.Board, 0));
}

}  // namespace
}  // namespace jadeink::view
