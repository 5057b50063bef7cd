// Keyboard play on the board: the cursor, its outline, select, preview and move by keys.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <tuple>

#include "engine/operations.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::CellPixel;
using testing::Guo;
using testing::PreparedImages;

class Keyboard : public testing::PlayFixture {
 protected:
  void Keys(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&view_, key);
  }

  // From the centre cell to the top-left corner.
  void CursorToTopLeft() {
    Keys(Qt::Key_Up, 4);
    Keys(Qt::Key_Left, 4);
  }

  bool IsLit(int row, int column) const {
    return CellPixel(view_.Surface(), row, column, 1, 1) ==
           (PreparedImages().LitTile(0).pixel(1, 1) & 0xFFFFFF);
  }

  void MovePointer(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, QPointF(point), view_.mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view_, &move);
  }

  // The board as the screen shows it, cursor outline included.
  QImage Shown() { return view_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::pair<int, int> Cursor() const { return {view_.Cursor().Row(), view_.Cursor().Column()}; }
  const engine::GameState& state() const { return game_.State; }
};

TEST_F(Keyboard, CursorStartsHiddenOnTheCentreAndStopsAtTheEdges) {
  EXPECT_EQ(Cursor(), std::make_pair(4, 4));
  EXPECT_FALSE(view_.Cursor().Visible());
  EXPECT_EQ(Shown(), view_.Surface());

  struct EdgeCase {
    Qt::Key key;
    std::pair<int, int> end;
  };
  const EdgeCase cases[] = {
      {Qt::Key_Up, {0, 4}}, {Qt::Key_Right, {0, 8}}, {Qt::Key_Down, {8, 8}}, {Qt::Key_Left, {8, 0}}};
  for (const EdgeCase& edge : cases) {
    SCOPED_TRACE(edge.key);
    Keys(edge.key, 12);
    EXPECT_EQ(Cursor(), edge.end);
    EXPECT_TRUE(view_.Cursor().Visible());
  }
}

TEST_F(Keyboard, OutlineIsDrawnOverTheBoardOnlyWhileTheKeyboardPlays) {
  const QImage board = view_.Surface().copy();
  Keys(Qt::Key_Right);  // to (4, 5)
  const QImage shown = Shown();
  EXPECT_EQ(shown.pixel(36 * 5, 36 * 4) & 0xFFFFFF, 0u);
  EXPECT_EQ(shown.pixel(36 * 5 + 35, 36 * 4 + 20) & 0xFFFFFF, 0u);
  EXPECT_EQ(shown.pixel(36 * 5 + 2, 36 * 4 + 2) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(shown.copy(0, 0, 36 * 5, 324), board.copy(0, 0, 36 * 5, 324));
  EXPECT_EQ(view_.Surface(), board);  // the retained board never holds the outline

  MovePointer(QPoint(10, 10));
  EXPECT_FALSE(view_.Cursor().Visible());
  EXPECT_EQ(Shown(), board);
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));  // the keyboard goes on from the pointer's cell
}

// The outline marks where the keys act: it goes with the focus and comes back when Tab returns.
TEST_F(Keyboard, OutlineShowsOnlyWhileTheBoardHasTheFocus) {
  const QImage board = view_.Surface().copy();
  Keys(Qt::Key_Right);
  const QImage withOutline = Shown();
  for (const auto& [type, reason, outlined] : {std::tuple{QEvent::FocusOut, Qt::TabFocusReason, false},
                                               {QEvent::FocusIn, Qt::TabFocusReason, true},
                                               {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false},
                                               {QEvent::FocusIn, Qt::MouseFocusReason, false}}) {
    SCOPED_TRACE(::testing::Message() << type << " " << reason);
    QFocusEvent focus(type, reason);
    QCoreApplication::sendEvent(&view_, &focus);
    EXPECT_EQ(view_.Cursor().Visible(), outlined);
    EXPECT_EQ(Shown(), outlined ? withOutline : board);
  }
  EXPECT_EQ(Cursor(), std::make_pair(4, 5));
}

TEST_F(Keyboard, ARepeatedPointerPositionLeavesTheKeyboardPlaying) {
  MovePointer(Pixel(4, 4));
  view_.PressAt(Pixel(0, 0));
  Keys(Qt::Key_Right);  // the preview to (4, 5)
  const engine::Path preview = state().MovePath;
  MovePointer(Pixel(4, 4));
  EXPECT_TRUE(view_.Cursor().Visible());
  EXPECT_EQ(Cursor(), std::make_pair(4, 5));
  EXPECT_EQ(state().MovePath, preview);
  MovePointer(Pixel(4, 4) + QPoint(1, 0));
  EXPECT_FALSE(view_.Cursor().Visible());
  EXPECT_EQ(Cursor(), std::make_pair(4, 4));
}

TEST_F(Keyboard, SpaceSelectsArrowsPreviewAndEnterCompletesTheMove) {
  CursorToTopLeft();
  Keys(Qt::Key_Space);
  EXPECT_EQ(state().SelectedCell, 0);
  Keys(Qt::Key_Down, 2);
  EXPECT_EQ(state().MovePath,
            (engine::Path{engine::CellOf(0, 0), engine::CellOf(1, 0), engine::CellOf(2, 0)}));
  EXPECT_TRUE(IsLit(0, 0) && IsLit(1, 0) && IsLit(2, 0));

  Keys(Qt::Key_Return);
  EXPECT_EQ(turnsShown_, 1);
  EXPECT_EQ(state().Board.Chars[18], Guo);
  EXPECT_TRUE(state().Board.IsEmpty(0));
  EXPECT_EQ(state().SelectedCell, -1);
  EXPECT_EQ(Cursor(), std::make_pair(2, 0));
}

// The picked bead keeps its mark where no path leads, and the hint line says why nothing moved.
TEST_F(Keyboard, EnterOnAnUnreachableCellMovesNothingKeepsTheSelectionAndSaysSo) {
  QSignalSpy notes(controller_, &BoardController::HintNote);
  CursorToTopLeft();
  Keys(Qt::Key_Enter);
  Keys(Qt::Key_Right, 8);  // over the bead at (0, 2): the preview goes
  Keys(Qt::Key_Down, 8);   // over the wall at (7, 8) into the closed corner
  EXPECT_EQ(state().MovePath, engine::Path());
  EXPECT_TRUE(IsLit(0, 0));
  EXPECT_TRUE(notes.isEmpty());
  Keys(Qt::Key_Space);
  EXPECT_EQ(turnsShown_, 0);
  EXPECT_EQ(state().SelectedCell, 0);
  EXPECT_EQ(state().Board.Chars[0], Guo);
  EXPECT_TRUE(IsLit(0, 0));
  ASSERT_EQ(notes.size(), 1);
  EXPECT_EQ(notes[0][0].toString(), QStringLiteral("走不通"));
}

// A bead picked up by the keyboard shows lit at once, and stays so until it is put back: by
// Space on it again, or by Esc wherever the cursor is; picking another bead moves the mark.
TEST_F(Keyboard, APickedBeadShowsLitUntilItIsPutBack) {
  const QImage board = view_.Surface().copy();
  CursorToTopLeft();
  Keys(Qt::Key_Space);
  EXPECT_TRUE(IsLit(0, 0));
  Keys(Qt::Key_Space);
  EXPECT_EQ(state().SelectedCell, -1);
  EXPECT_EQ(view_.Surface(), board);

  Keys(Qt::Key_Return);
  Keys(Qt::Key_Down, 2);  // the path to (2, 0) lit
  Keys(Qt::Key_Escape);
  EXPECT_EQ(state().SelectedCell, -1);
  EXPECT_EQ(state().MovePath, engine::Path());
  EXPECT_EQ(view_.Surface(), board);
  EXPECT_EQ(turnsShown_, 0);

  Keys(Qt::Key_Up, 2);
  Keys(Qt::Key_Space);
  Keys(Qt::Key_Right, 2);  // the bead at (0, 2)
  Keys(Qt::Key_Space);
  EXPECT_EQ(state().SelectedCell, 2);
  EXPECT_FALSE(IsLit(0, 0));
  EXPECT_TRUE(IsLit(0, 2));
}

// The pointer showed a preview to one cell; Enter acts on the cursor's cell, never along that path.
TEST_F(Keyboard, EnterMovesToTheCursorCellEvenAfterThePointerPreviewedAnother) {
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(3, 0));
  Keys(Qt::Key_Space);  // the cursor still on the centre cell
  EXPECT_EQ(turnsShown_, 1);
  EXPECT_EQ(state().Board.Chars[40], Guo);
  EXPECT_TRUE(state().Board.IsEmpty(27));
  // The bead slid to the cursor's cell on screen too, not along the pointer's old preview.
  EXPECT_EQ(CellPixel(view_.Surface(), 4, 4, 18, 3), PreparedImages().Tile(1).pixel(18, 3) & 0xFFFFFF);
  EXPECT_EQ(CellPixel(view_.Surface(), 3, 0, 18, 3), PreparedImages().Tile(0).pixel(18, 3) & 0xFFFFFF);
}

TEST_F(Keyboard, OtherKeysGoOnToTheWindow) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_G, Qt::AltModifier},
        std::pair{Qt::Key_A, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
    SCOPED_TRACE(key);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&view_, &press);
    EXPECT_FALSE(press.isAccepted());
  }
  EXPECT_EQ(Cursor(), std::make_pair(4, 4));
  EXPECT_EQ(view_.focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace jadeink::view
