// Press, drag, release and wheel on the board: selection, path preview and the move.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QObject>
#include <QtTest/QTest>

#include "engine/operations.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::CellImage;
using testing::CellPixel;
using testing::Guo;
using testing::PreparedImages;

// Counts the paint events the view receives; the filter returns false so each event still reaches
// the view and is drawn.
class PaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class Pointer : public testing::PlayFixture {
 protected:
  // Samples pixel (1, 1), which the lit tiles of all colours share, so the same test holds for
  // empty cells and for beads.
  bool IsLit(int row, int column) const {
    return CellPixel(view_.Surface(), row, column, 1, 1) ==
           (PreparedImages().LitTile(0).pixel(1, 1) & 0xFFFFFF);
  }

  // On a release the button has already been let go, so the held buttons are none; for a press or
  // a move the given button is held.
  void Send(QEvent::Type type, QPoint point, Qt::MouseButton button) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(point), view_.mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view_, &event);
  }

  const engine::GameState& state() const { return game_.State; }
};

TEST_F(Pointer, DragFromABeadPreviewsThePathAndTheReleaseMovesTheBead) {
  view_.PressAt(Pixel(0, 0));
  EXPECT_EQ(state().SelectedCell, 0);
  EXPECT_FALSE(IsLit(0, 0));  // a press draws nothing

  view_.MoveOver(Pixel(2, 0));
  EXPECT_EQ(state().MovePath,
            (engine::Path{engine::CellOf(0, 0), engine::CellOf(1, 0), engine::CellOf(2, 0)}));
  EXPECT_TRUE(IsLit(0, 0) && IsLit(1, 0) && IsLit(2, 0));
  EXPECT_FALSE(IsLit(0, 1));

  // The release plays the whole turn: the bead leaves cell 0 for cell 18 = (2, 0), keeps colour 1
  // and the selection clears.
  view_.ReleaseAt(Pixel(2, 0));
  EXPECT_EQ(turnsShown_, 1);
  EXPECT_EQ(state().Board.Chars[18], Guo);
  EXPECT_EQ(state().Board.Colours[18], 1);
  EXPECT_TRUE(state().Board.IsEmpty(0));
  EXPECT_EQ(state().SelectedCell, -1);
  EXPECT_FALSE(IsLit(1, 0));  // the bead passed over the preview
  // Pixel (18, 3) shows tile 1 at the end cell, so the bead arrived there on screen, not only in
  // the state.
  EXPECT_EQ(CellPixel(view_.Surface(), 2, 0, 18, 3), PreparedImages().Tile(1).pixel(18, 3) & 0xFFFFFF);
}

// A paint of the whole board that the window system asks for (here grab()) redraws it from the
// state: the selected bead lit, the preview gone while MovePath still holds it. A paint of part of
// the board only shows what is drawn.
TEST_F(Pointer, AFullPlatformPaintRedrawsTheBoardFromTheState) {
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(2, 0));
  const engine::Path preview = state().MovePath;
  // A grab of a small part of the board paints only what is already drawn, so the preview stays
  // lit.
  view_.grab(QRect(Pixel(1, 0), QSize(10, 10)));
  EXPECT_TRUE(IsLit(0, 0) && IsLit(1, 0) && IsLit(2, 0));

  view_.PressAt(Pixel(0, 2));  // another bead, unlit by the press
  EXPECT_FALSE(IsLit(0, 2));
  // A grab of the whole board redraws it from the state: the new selection (0, 2) is lit and the
  // old preview disappears, even though MovePath still holds it.
  const QImage shown = view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(IsLit(0, 2));
  EXPECT_FALSE(IsLit(0, 0) || IsLit(1, 0) || IsLit(2, 0));
  EXPECT_EQ(shown, view_.Surface());
  EXPECT_EQ(state().MovePath, preview);
}

// Selecting by a click and then clicking the target moves the bead to cell 10 = (1, 1), as a drag
// would.
TEST_F(Pointer, ClickOnTheBeadThenClickOnTheTargetMovesTheSameWay) {
  view_.PressAt(Pixel(0, 0));
  view_.ReleaseAt(Pixel(0, 0));
  EXPECT_EQ(turnsShown_, 0);
  // The move over (1, 1) comes first, so a preview exists when the second press and release
  // arrive.
  view_.MoveOver(Pixel(1, 1));
  view_.PressAt(Pixel(1, 1));  // a press on an empty cell keeps the selection
  EXPECT_EQ(state().SelectedCell, 0);
  view_.ReleaseAt(Pixel(1, 1));
  EXPECT_EQ(turnsShown_, 1);
  EXPECT_EQ(state().Board.Chars[10], Guo);
}

TEST_F(Pointer, PressOnEmptyCellWithoutSelectionChangesNothing) {
  const QImage before = view_.Surface().copy();
  view_.PressAt(Pixel(4, 4));
  view_.MoveOver(Pixel(4, 5));
  view_.ReleaseAt(Pixel(4, 5));
  EXPECT_EQ(state().SelectedCell, -1);
  EXPECT_EQ(state().MovePath, engine::Path());
  EXPECT_EQ(view_.Surface(), before);
}

TEST_F(Pointer, AnyButtonSelectsThroughQtEvents) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    // The selection is cleared at each pass, so each button has to select (0, 2) on its own.
    game_.State.SelectedCell = -1;
    Send(QEvent::MouseButtonPress, Pixel(0, 2), button);
    Send(QEvent::MouseButtonRelease, Pixel(0, 2), button);
    EXPECT_EQ(state().SelectedCell, 2);
  }
}

TEST_F(Pointer, PointsOutsideTheBoardAreIgnoredWhileDragging) {
  Send(QEvent::MouseButtonPress, Pixel(0, 0), Qt::LeftButton);
  Send(QEvent::MouseMove, Pixel(3, 0), Qt::LeftButton);
  const engine::Path preview = state().MovePath;
  const QImage shown = view_.Surface().copy();
  // Each point is one pixel past an edge, or a whole cell out on the diagonal, where truncating
  // division would wrongly give cell 0.
  for (QPoint outside :
       {QPoint(-1, 40), QPoint(324, 40), QPoint(40, -1), QPoint(40, 324), QPoint(-36, -36)}) {
    // x * 1000 + y gives each point its own trace number.
    SCOPED_TRACE(outside.x() * 1000 + outside.y());
    Send(QEvent::MouseMove, outside, Qt::LeftButton);
    Send(QEvent::MouseButtonPress, outside, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, outside, Qt::LeftButton);
    EXPECT_EQ(state().MovePath, preview);
    EXPECT_EQ(state().SelectedCell, 0);
    EXPECT_EQ(view_.Surface(), shown);
    EXPECT_EQ(turnsShown_, 0);
  }
}

TEST_F(Pointer, MovingWithinThePreviewedCellRedrawsNothing) {
  view_.show();
  // The view is shown and exposed first, so paint events are actually delivered and can be
  // counted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
  PaintCounter counter;
  view_.installEventFilter(&counter);
  view_.PressAt(Pixel(0, 0));
  // (5, 80) lies in cell (2, 0), since 80 / 36 = 2; (30, 100) and (20, 90) lie in the same cell,
  // so they must not repaint anything.
  view_.MoveOver(QPoint(5, 80));
  EXPECT_GT(counter.Paints, 0);  // drawn at once, not at a later paint
  counter.Paints = 0;
  view_.MoveOver(QPoint(30, 100));
  view_.MoveOver(QPoint(20, 90));
  EXPECT_EQ(counter.Paints, 0);
  EXPECT_TRUE(IsLit(2, 0));
}

TEST_F(Pointer, MovingOntoABeadErasesThePreviewAndKeepsTheSelection) {
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(1, 2));
  ASSERT_TRUE(IsLit(0, 0) && IsLit(1, 2));
  // (0, 2) holds a bead, so no path ends there; the preview is erased while the selection of cell
  // 0 stays.
  view_.MoveOver(Pixel(0, 2));
  EXPECT_EQ(state().MovePath, engine::Path());
  EXPECT_EQ(state().SelectedCell, 0);
  for (int cell = 0; cell < 81; ++cell) EXPECT_FALSE(IsLit(cell / 9, cell % 9)) << cell;
  view_.MoveOver(Pixel(1, 2));
  EXPECT_TRUE(IsLit(0, 0) && IsLit(1, 2));
}

TEST_F(Pointer, AnUnreachableCellShowsNoPreviewAndTheReleaseMovesNothing) {
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(1, 0));
  ASSERT_TRUE(IsLit(1, 0));
  // No path leads from (0, 0) to (8, 8), so the earlier preview to (1, 0) is erased rather than
  // left showing.
  view_.MoveOver(Pixel(8, 8));
  EXPECT_EQ(state().MovePath, engine::Path());
  EXPECT_FALSE(IsLit(1, 0) || IsLit(0, 0) || IsLit(8, 8));
  view_.ReleaseAt(Pixel(8, 8));
  EXPECT_EQ(turnsShown_, 0);
  EXPECT_EQ(state().Board.Chars[0], Guo);
}

// A turn of the wheel acts like a click only where a click would act: it selects a bead, or it
// completes a preview already shown; elsewhere it does nothing.
TEST_F(Pointer, WheelSelectsABeadCompletesAShownPreviewAndOtherwiseDoesNothing) {
  view_.WheelAt(Pixel(4, 4));  // empty, nothing selected
  // (400, 40) lies right of the 324-pixel board.
  view_.WheelAt(QPoint(400, 40));
  EXPECT_EQ(state().SelectedCell, -1);

  view_.WheelAt(Pixel(0, 2));
  EXPECT_EQ(state().SelectedCell, 2);
  EXPECT_EQ(turnsShown_, 0);

  view_.WheelAt(Pixel(4, 4));  // empty, but no preview there yet
  EXPECT_EQ(turnsShown_, 0);
  EXPECT_EQ(state().SelectedCell, 2);

  view_.MoveOver(Pixel(4, 4));
  // After the move over (4, 4) a preview ends there, so the wheel moves the bead from cell 2 to
  // cell 40.
  view_.WheelAt(Pixel(4, 4));
  EXPECT_EQ(turnsShown_, 1);
  EXPECT_EQ(state().Board.Chars[40], Guo);
  EXPECT_TRUE(state().Board.IsEmpty(2));
}

}  // namespace
}  // namespace jadeink::view
