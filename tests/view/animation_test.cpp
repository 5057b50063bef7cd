// Appear, vanish and move animations: frame counts, pauses, what each frame shows, the end state.
#include <gtest/gtest.h>

#include <algorithm>

#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::BoardFixture;
using testing::CellImage;
using testing::CellPixel;
using testing::PreparedImages;

// The board image with the given cell blanked, to compare everything around a cell.
QImage WithoutCell(QImage surface, int row, int column) {
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x) surface.setPixel(36 * column + x, 36 * row + y, 0);
  return surface;
}

// The beads on the given cells as the Board holds them now.
engine::CellBeads BeadsOn(const engine::Board& board, std::initializer_list<engine::CellIndex> cells) {
  engine::CellBeads beads;
  for (const engine::CellIndex cell : cells) beads.push_back({cell, board.At(cell)});
  return beads;
}

using Animation = BoardFixture;

TEST_F(Animation, AppearGrowsOneCellFromEmptyTileToBeadAndTouchesNothingElse) {
  SetBoard({{0, "国", "2"}, {3, "...国", "...5"}});
  const QImage before = view_.Surface().copy();
  Play(engine::BeadsDealt{BeadsOn(game_.State.Board, {30})});

  ASSERT_EQ(pauses_, std::vector<int>(19, 20));
  EXPECT_EQ(CellImage(frames_.front(), 3, 3), PreparedImages().Tile(0));
  EXPECT_EQ(CellImage(frames_.back(), 3, 3), CellImage(before, 3, 3));
  // Every frame's change to the cell lies within a square of side 2k about the cell's centre.
  for (int frame = 0; frame < 19; ++frame) {
    SCOPED_TRACE(frame);
    const QRect square(18 - frame, 18 - frame, 2 * frame, 2 * frame);
    const QImage cell = CellImage(frames_[static_cast<std::size_t>(frame)], 3, 3);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x)
        if (cell.pixel(x, y) != PreparedImages().Tile(0).pixel(x, y)) {
          ASSERT_TRUE(square.contains(x, y)) << x << "," << y;
        }
  }
  for (const QImage& frame : frames_) EXPECT_EQ(WithoutCell(frame, 3, 3), WithoutCell(before, 3, 3));
}

TEST_F(Animation, VanishShrinksAllMarkedCellsTogetherAndEndsOnEmptyTiles) {
  SetBoard({{0, "国国国国", "1234"}, {8, "....国", "....6"}});
  Play(engine::BeadsVanished{BeadsOn(game_.State.Board, {0, 1, 2})});

  ASSERT_EQ(pauses_.size(), 19u);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(CellPixel(frames_.front(), 0, column, 18, 3),
              PreparedImages().Tile(column + 1).pixel(18, 3) & 0xFFFFFF);
    EXPECT_EQ(CellImage(frames_[9], 0, column).pixel(5, 18), PreparedImages().Tile(0).pixel(5, 18));
    EXPECT_EQ(CellImage(view_.Surface(), 0, column), PreparedImages().Tile(0));
  }
  EXPECT_NE(CellImage(view_.Surface(), 0, 3), PreparedImages().Tile(0));
  EXPECT_NE(CellImage(view_.Surface(), 8, 4), PreparedImages().Tile(0));
  EXPECT_EQ(game_.State.Board.Chars[0], testing::Guo);  // the Board is the caller's to change
}

// The engine may empty the cells before or after it calls the animations: the frames show the
// beads handed over either way, shrinking from whole beads or travelling, never empty tiles.
TEST_F(Animation, FramesShowTheBeadsHandedOverWhenTheBoardNoLongerHoldsThem) {
  SetBoard({{0, "国国", "36"}, {4, "....国", "....4"}});
  const engine::CellBeads vanishing = BeadsOn(game_.State.Board, {0, 1});
  const engine::Bead moving = game_.State.Board.At(40);
  const QImage travelled = CellImage(view_.Surface(), 4, 4);
  game_.State.Board = engine::Board{};
  Play(engine::BeadsVanished{vanishing});
  ASSERT_EQ(frames_.size(), 19u);
  for (int column = 0; column < 2; ++column) {
    SCOPED_TRACE(column);
    const QImage& tile = PreparedImages().Tile(vanishing[static_cast<std::size_t>(column)].Bead.Colour);
    EXPECT_EQ(CellPixel(frames_.front(), 0, column, 18, 3), tile.pixel(18, 3) & 0xFFFFFF);
    EXPECT_NE(CellImage(frames_[9], 0, column), PreparedImages().Tile(0)) << "half shrunk, not gone";
  }
  Play(engine::BeadMoved{moving, {40, 41}});
  EXPECT_EQ(CellImage(frames_[19], 4, 4), travelled);
  EXPECT_EQ(CellImage(view_.Surface(), 4, 5), travelled);
}

TEST_F(Animation, NoBeadsDrawNothingButStillPause) {
  SetBoard({{0, "国", "1"}});
  const QImage before = view_.Surface().copy();
  Play(engine::BeadsVanished{engine::CellBeads{}});
  EXPECT_EQ(pauses_, std::vector<int>(19, 20));
  EXPECT_EQ(view_.Surface(), before);
}

engine::Path MakePath(std::initializer_list<std::pair<int, int>> cells) {
  engine::Path path;
  for (const auto& [row, column] : cells) path.Append(engine::CellOf(row, column));
  return path;
}

TEST_F(Animation, MoveToANeighbourIsOneStepOfFourFrames) {
  SetBoard({{4, "....国", "....4"}});
  const QImage bead = CellImage(view_.Surface(), 4, 4);
  Play(engine::BeadMoved{game_.State.Board.At(40), MakePath({{4, 4}, {4, 5}})});

  ASSERT_EQ(pauses_, std::vector<int>(4, 10));
  EXPECT_EQ(CellImage(frames_.front(), 4, 4), bead);  // offset 0: still in place, drawn plainly
  EXPECT_EQ(CellImage(frames_.front(), 4, 5), PreparedImages().Tile(0));
  // Offset 27: nine pixels of the bead's tile are left in the start cell.
  EXPECT_EQ(CellPixel(frames_.back(), 4, 4, 30, 18), PreparedImages().Tile(4).pixel(3, 18) & 0xFFFFFF);
  EXPECT_EQ(CellImage(view_.Surface(), 4, 4), PreparedImages().Tile(0));
  EXPECT_EQ(CellImage(view_.Surface(), 4, 5), bead);
  EXPECT_EQ(game_.State.Board.Chars[40], testing::Guo);  // the Board is the caller's to change
}

TEST_F(Animation, MoveAroundACornerKeepsUnreachedCellsLitUntilTheBeadArrives) {
  SetBoard({{4, "....国", "....4"}});
  const engine::Path path = MakePath({{4, 4}, {4, 5}, {5, 5}, {6, 5}});
  view_.SetSelectedCell(40);
  view_.DrawPath(path, true);
  const QImage bead = CellImage(view_.Surface(), 4, 4);
  const QImage plainBead = PreparedImages().Tile(4);
  Play(engine::BeadMoved{game_.State.Board.At(40), path});

  ASSERT_EQ(pauses_.size(), 12u);
  const QRgb litCorner = PreparedImages().LitTile(0).pixel(1, 1) & 0xFFFFFF;
  EXPECT_EQ(CellPixel(frames_[0], 4, 4, 1, 1),
            PreparedImages().Tile(0).pixel(1, 1) & 0xFFFFFF);  // plain at once
  EXPECT_EQ(CellPixel(frames_[3], 5, 5, 1, 1), litCorner);
  EXPECT_EQ(CellPixel(frames_[7], 6, 5, 1, 1), litCorner);
  EXPECT_EQ(CellPixel(frames_[7], 4, 5, 1, 1), PreparedImages().Tile(0).pixel(1, 1) & 0xFFFFFF);
  EXPECT_EQ(CellPixel(frames_[6], 4, 5, 18, 3 + 18), plainBead.pixel(18, 3) & 0xFFFFFF);  // 18 px down
  for (int cell : {40, 41, 50})
    EXPECT_EQ(CellImage(view_.Surface(), cell / 9, cell % 9), PreparedImages().Tile(0));
  EXPECT_EQ(CellPixel(view_.Surface(), 6, 5, 18, 3), plainBead.pixel(18, 3) & 0xFFFFFF);
  EXPECT_NE(bead, CellImage(view_.Surface(), 6, 5));  // arrives plain, not lit
}

}  // namespace
}  // namespace jadeink::view
