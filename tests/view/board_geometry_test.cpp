// The board in pixels: the cell under a point, cell borders and points off the board.
#include "view/board_geometry.h"

#include <gtest/gtest.h>

namespace jadeink::view {
namespace {

// Cells are 36 pixels wide on a 9-by-9 board, so x = 3 * 36 + 5 = 113 falls in column 3, 323 / 36
// = 8 gives cell 80, and 324 is off. Points at -1 must give no cell, although truncating division
// would put -1 / 36 = 0 in row or column 0.
TEST(BoardGeometry, CellAtTakesEveryPixelOfTheBoardAndNothingElse) {
  struct Case {
    QPoint point;
    std::optional<engine::CellIndex> cell;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{35, 35}, 0},
      {{36, 35}, 1},
      {{35, 36}, 9},
      {{3 * 36 + 5, 0}, 3},
      {{323, 323}, 80},
      {{324, 5}, std::nullopt},
      {{3 * 36 + 5, -1}, std::nullopt},
      {{-1, 40}, std::nullopt},
      {{40, 324}, std::nullopt},
      {{-36, -36}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x() << "," << c.point.y());
    EXPECT_EQ(CellAt(c.point), c.cell);
  }
}

TEST(BoardGeometry, EachCellSquareHoldsExactlyThePixelsOfItsCell) {
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell) {
    SCOPED_TRACE(cell);
    const QRect square = CellSquare(cell);
    EXPECT_EQ(square.size(), QSize(CellPixels, CellPixels));
    EXPECT_EQ(CellAt(square.topLeft()), cell);
    EXPECT_EQ(CellAt(square.bottomRight()), cell);
    // QRect's bottomRight is one pixel in from the edge, so a step of (1, 1) lands in the diagonal
    // neighbour or off the board, never in the same cell.
    EXPECT_NE(CellAt(square.bottomRight() + QPoint(1, 1)), cell);
  }
}

}  // namespace
}  // namespace jadeink::view
