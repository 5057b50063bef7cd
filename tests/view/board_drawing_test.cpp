// Single cells, characters and the whole board drawn from the game state.
#include <gtest/gtest.h>

#include <QPainter>

#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::BoardFixture;
using testing::CellImage;
using testing::CellPixel;
using testing::Guo;
using testing::PreparedImages;

// The bounding box of the cell's pixels of exactly this colour.
QRect InkBox(const QImage& surface, int row, int column, QRgb colour) {
  // The box starts as a null rect; QRect's | returns the other operand when one side is null, so
  // it grows from the first matching pixel and stays empty if none match, which the isEmpty checks
  // below rely on. Coordinates are local to the 36-by-36 cell.
  QRect box;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x)
      if (CellPixel(surface, row, column, x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

// The bounding box of whatever was written over the tile.
QRect WrittenBox(const QImage& surface, int row, int column, const QImage& tile) {
  // The tile's pixel is masked to its low 24 bits so that its alpha byte does not count, and only
  // pixels that differ from the bare tile widen the box.
  QRect box;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x)
      if (CellPixel(surface, row, column, x, y) != (tile.pixel(x, y) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
  return box;
}

using BoardDrawing = BoardFixture;

TEST_F(BoardDrawing, BeadCharacterStandsAtEightEightInItsTextColour) {
  // Each entry gives a row, then its characters and their colour indices by column, with dots for
  // empty cells: colour 1 at (0, 0) and colour 8 at (4, 4).
  SetBoard({{0, "国", "1"}, {4, "....国", "....8"}});
  EXPECT_FALSE(InkBox(view_.Surface(), 0, 0, 0x00FFFF).isEmpty());
  const QRect ink = WrittenBox(view_.Surface(), 0, 0, PreparedImages().Tile(1));
  // The ink may begin up to 3 pixels right of and 4 below (8, 8), because a glyph's strokes start
  // a little inside its drawing origin.
  EXPECT_GE(ink.left(), 8);
  EXPECT_GE(ink.top(), 8);
  EXPECT_LE(ink.left(), 11);
  EXPECT_LE(ink.top(), 12);
  // Colour index 8 or more writes in red, not in its complement.
  EXPECT_FALSE(InkBox(view_.Surface(), 4, 4, 0xFF0000).isEmpty());
  EXPECT_TRUE(InkBox(view_.Surface(), 4, 4, 0x00FF42).isEmpty());
  // The same offset on an off-screen image of one tile, as the animations compose them.
  QImage bead = PreparedImages().Tile(1).copy();
  QPainter painter(&bead);
  painter.setFont(view_.font());
  view_.DrawBeadChar(painter, QPoint(0, 0), engine::Bead{Guo, 1});
  // The painter is ended before the image is read, so every stroke is in it when it is compared
  // with cell (0, 0).
  painter.end();
  EXPECT_EQ(bead, CellImage(view_.Surface(), 0, 0));
}

TEST_F(BoardDrawing, EmptyCellIgnoresAStaleColourIndexAndLightsPale) {
  // Cell index is row * 9 + column, so 40 is (4, 4); a colour left on an empty cell must still
  // give the plain tile 0.
  game_.State.Board.Colours[40] = 3;
  view_.ShowBoard(game_.State.Board);
  view_.DrawCell(4, 4);
  EXPECT_EQ(CellImage(view_.Surface(), 4, 4), PreparedImages().Tile(0));
  game_.State.Board.Colours[40] = 0;
  view_.ShowBoard(game_.State.Board);
  view_.DrawCellLit(4, 4);
  EXPECT_EQ(CellImage(view_.Surface(), 4, 4), PreparedImages().LitTile(0));
}

TEST_F(BoardDrawing, LitBeadKeepsItsCharacterColourOnTheTintedTile) {
  SetBoard({{1, "..国", "..1"}});
  // The ink is measured before lighting so the lit cell's strokes can be compared with the same
  // strokes unlit.
  const QRect plainInk = InkBox(view_.Surface(), 1, 2, 0x00FFFF);
  view_.DrawCellLit(1, 2);
  EXPECT_EQ(CellPixel(view_.Surface(), 1, 2, 18, 6), PreparedImages().LitTile(1).pixel(18, 6) & 0xFFFFFF);
  EXPECT_EQ(InkBox(view_.Surface(), 1, 2, 0x00FFFF), plainInk);
}

TEST_F(BoardDrawing, RepaintBoardLeavesOnlyTheSelectedBeadLit) {
  // The bead in row 2 at column 4 is cell 2 * 9 + 4 = 22, the one selected below.
  SetBoard({{0, "国国", "12"}, {2, "....国", "....3"}, {8, "........国", "........4"}});
  view_.DrawCellLit(5, 5);  // a preview left on screen goes
  view_.DrawCellLit(0, 0);
  view_.SetSelectedCell(22);
  view_.RepaintBoard();
  // Pixel (1, 1) tells lit from plain on every tile, so one pair of corner colours checks all 81
  // cells, beads included.
  const QRgb plainCorner = PreparedImages().Tile(0).pixel(1, 1) & 0xFFFFFF;
  const QRgb litCorner = PreparedImages().LitTile(0).pixel(1, 1) & 0xFFFFFF;
  for (int cell = 0; cell < 81; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(CellPixel(view_.Surface(), cell / 9, cell % 9, 1, 1), cell == 22 ? litCorner : plainCorner);
  }
  // The selected bead is lit on its own colour's tile, 3, not on the empty lit tile.
  EXPECT_EQ(CellPixel(view_.Surface(), 2, 4, 18, 4), PreparedImages().LitTile(3).pixel(18, 4) & 0xFFFFFF);
}

TEST_F(BoardDrawing, DrawPathStopsAtTheEndOfThePath) {
  const engine::Path path = {engine::CellOf(0, 0), engine::CellOf(0, 1), engine::CellOf(1, 1)};
  view_.DrawPath(path, true);
  const QImage lit = PreparedImages().LitTile(0);
  EXPECT_EQ(CellImage(view_.Surface(), 0, 0), lit);
  EXPECT_EQ(CellImage(view_.Surface(), 0, 1), lit);
  EXPECT_EQ(CellImage(view_.Surface(), 1, 1), lit);
  // (1, 0) borders the path but is not on it, so it must keep the plain tile.
  EXPECT_EQ(CellImage(view_.Surface(), 1, 0), PreparedImages().Tile(0));
  view_.DrawPath(path, false);
  EXPECT_EQ(CellImage(view_.Surface(), 0, 1), PreparedImages().Tile(0));
}

}  // namespace
}  // namespace jadeink::view
