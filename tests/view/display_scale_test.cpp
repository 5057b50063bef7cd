// At a display ratio of 2 the tiles, characters and digits are drawn at the device's resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/operations.h"
#include "view/score_box.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::BoardFixture;

const BeadImages& ImagesAtRatioTwo() {
  static const BeadImages images = [] {
    BeadImages made(2.0);
    made.PrepareBeadImages();
    return made;
  }();
  return images;
}

int Difference(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The largest colour step between the two device pixels of one logical pixel, along a device row.
// An image scaled up from half its resolution has none (nearest) or only half steps (smooth).
int SteepestStepWithinPixels(const QImage& image, int y, int from, int to) {
  int steepest = 0;
  for (int x = from; x + 1 < to; x += 2) {
    steepest = std::max(steepest, Difference(image.pixel(x, y), image.pixel(x + 1, y)));
  }
  return steepest;
}

std::size_t ColoursAlongRow(const QImage& image, int y, int from, int to) {
  std::set<QRgb> colours;
  for (int x = from; x < to; ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(DisplayScaleImages, TilesAndDigitsHaveTwiceThePixelsAndTheSameColours) {
  const BeadImages& images = ImagesAtRatioTwo();
  const BeadImages plain(1.0);
  EXPECT_EQ(images.Ratio(), 2.0);
  for (int tile = 0; tile < TileCount; ++tile) {
    SCOPED_TRACE(tile);
    const QImage& image = images.Tile(tile);
    ASSERT_EQ(image.size(), QSize(72, 72));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixel(36, 36), plain.Tile(tile).pixel(18, 18));
    EXPECT_EQ(images.LitTile(tile).size(), QSize(72, 72));
  }
  EXPECT_EQ(images.TextColour(3).rgb() & 0xFFFFFF, 0xFF00E7u);
  EXPECT_EQ(images.LitTile(0).pixel(36, 36) & 0xFFFFFF, 0xFFFFCFu);
  // The disc's left edge at logical x = 1 falls between device pixels 1 and 2, with no blur.
  const QImage& red = images.Tile(1);
  EXPECT_EQ(red.pixel(1, 36), images.Tile(0).pixel(1, 36));
  EXPECT_GT(Difference(red.pixel(1, 36), red.pixel(2, 36)), 300);
  EXPECT_LT(Difference(red.pixel(2, 36), red.pixel(3, 36)), 30);
  // Segment a of the figure 0 starts at logical (6, 2): device (12, 4), and no pixel before it.
  const QImage& zero = images.Digit(0);
  ASSERT_EQ(zero.size(), QSize(40, 54));
  EXPECT_EQ(zero.pixel(12, 4) & 0xFFFFFF, 0xEFEFEFu);
  EXPECT_EQ(zero.pixel(11, 4) & 0xFFFFFF, 0u);
  EXPECT_EQ(zero.pixel(12, 3) & 0xFFFFFF, 0u);
}

class DisplayScale : public BoardFixture {
 protected:
  DisplayScale() : BoardFixture(ImagesAtRatioTwo()) {
    Refill();
    SetBoard({{0, "国.国", "1.2"}});
  }
};

TEST_F(DisplayScale, CharacterStrokesAreSharperThanAScaledUpBoard) {
  const QImage& sharp = view_.Surface();
  ASSERT_EQ(sharp.size(), QSize(648, 648));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);

  BeadImages plainImages(1.0);
  plainImages.PrepareBeadImages();
  BoardView plainView(plainImages, nullptr);
  plainView.ShowBoard(game_.State.Board);
  const QImage smooth = plainView.Surface().scaled(648, 648, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage nearest = plainView.Surface().scaled(648, 648);

  // Rows through the character of the bead at (0, 0), which stands at logical (8, 8) onwards.
  for (int y = 24; y < 56; y += 4) {
    SCOPED_TRACE(y);
    const int step = SteepestStepWithinPixels(sharp, y, 16, 72);
    EXPECT_GT(step, 400);
    EXPECT_GT(step, 2 * SteepestStepWithinPixels(smooth, y, 16, 72));
    EXPECT_EQ(SteepestStepWithinPixels(nearest, y, 16, 72), 0);
    EXPECT_LT(ColoursAlongRow(sharp, y, 0, 72) * 3, ColoursAlongRow(smooth, y, 0, 72) * 2);
  }
}

TEST_F(DisplayScale, LitPreviewAndMoveKeepTheDeviceResolution) {
  const QImage plain = view_.Surface().copy();
  view_.PressAt(Pixel(0, 0));
  view_.MoveOver(Pixel(2, 0));
  EXPECT_EQ(view_.Surface().copy(0, 72, 72, 72), ImagesAtRatioTwo().LitTile(0));

  view_.ReleaseAt(Pixel(2, 0));
  ASSERT_EQ(turnsShown_, 1);
  // The slide's first frame: the plain bead still in its cell, the empty tile in the next.
  const auto slide = std::find(pauses_.begin(), pauses_.end(), 10) - pauses_.begin();
  ASSERT_LT(slide, static_cast<long>(frames_.size()));
  const QImage& first = frames_[static_cast<std::size_t>(slide)];
  EXPECT_EQ(first.copy(0, 0, 72, 72), plain.copy(0, 0, 72, 72));
  EXPECT_EQ(first.copy(0, 72, 72, 72), ImagesAtRatioTwo().Tile(0));
  // The slide, the new beads' growth and a repaint from the state all end on the same pixels.
  const QImage shown = view_.Surface().copy();
  view_.RepaintBoard();
  EXPECT_EQ(shown, view_.Surface());
}

TEST(DisplayScaleScore, DigitsStandAtTheirDevicePixels) {
  ScoreBox box(ImagesAtRatioTwo());
  const QImage& surface = box.Surface();
  ASSERT_EQ(surface.size(), QSize(208, 62));
  // The first figure 0 at logical (2, 2): its top segment begins at device (4 + 12, 4 + 4).
  EXPECT_EQ(surface.pixel(16, 8) & 0xFFFFFF, 0xEFEFEFu);
  EXPECT_EQ(surface.pixel(15, 8) & 0xFFFFFF, 0u);
  // The fifth figure at logical x = 82.
  EXPECT_EQ(surface.pixel(164 + 12, 8) & 0xFFFFFF, 0xEFEFEFu);
}

}  // namespace
}  // namespace jadeink::view
