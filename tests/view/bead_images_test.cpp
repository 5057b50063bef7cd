// The tile set, the lit tiles, the text colours and the score digits, pixel by pixel.
#include "view/bead_images.h"

#include <gtest/gtest.h>

#include <QColor>

#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::PreparedImages;

// One bead tile's expected colours as RGB without alpha. In every case the text colour is the
// bitwise complement of the centre, so 0xFF0000 pairs with 0x00FFFF.
struct TileCase {
  int tile;
  QRgb centre;
  QRgb text;
};

constexpr TileCase TileCases[] = {
    {1, 0xFF0000, 0x00FFFF}, {2, 0xFFFF00, 0x0000FF},  {3, 0x00FF18, 0xFF00E7}, {4, 0xFF7B00, 0x0084FF},
    {5, 0x0094FF, 0xFF6B00}, {6, 0x0018FF, 0xFFE700},  {7, 0x7B00FF, 0x84FF00}, {8, 0xFF00BD, 0x00FF42},
    {9, 0xCE00FF, 0x31FF00}, {10, 0x00FFD6, 0xFF0029},
};

// The lit tint raises red and green by 16 and lowers blue by 32, each clamped to 0–255, and drops
// alpha. So 0xFF7B00 becomes 0xFF8B00, and the empty tile's 0xEFEFEF becomes the 0xFFFFCF the lit
// empty tile is checked against.
QRgb Tinted(QRgb colour) {
  return qRgb(std::min(qRed(colour) + 16, 255), std::min(qGreen(colour) + 16, 255),
              std::max(qBlue(colour) - 32, 0)) &
         0xFFFFFF;
}

TEST(BeadImages, BeadTilesHaveTheirCentreColourTextColourAndLitTint) {
  const BeadImages& images = PreparedImages();
  for (const TileCase& expected : TileCases) {
    SCOPED_TRACE(expected.tile);
    const QImage& tile = images.Tile(expected.tile);
    ASSERT_EQ(tile.size(), QSize(36, 36));
    EXPECT_EQ(tile.format(), QImage::Format_RGB32);
    // pixel() carries alpha in its top byte, so colours are compared with that byte masked off.
    EXPECT_EQ(tile.pixel(18, 18) & 0xFFFFFF, expected.centre);
    EXPECT_EQ(images.TextColour(expected.tile).rgb() & 0xFFFFFF, expected.text);
    EXPECT_EQ(images.LitTile(expected.tile).pixel(18, 18) & 0xFFFFFF, Tinted(expected.centre));
    // The disc covers pixels 1 to 34 and leaves the empty tile's corners; its rim is darker.
    EXPECT_EQ(tile.pixel(0, 0), images.Tile(0).pixel(0, 0));
    // The disc starts at x = 1: column 0 still matches the empty tile, while column 1 no longer
    // does.
    EXPECT_NE(tile.pixel(1, 18), images.Tile(0).pixel(1, 18));
    EXPECT_EQ(tile.pixel(0, 18), images.Tile(0).pixel(0, 18));
    EXPECT_LT(qGray(tile.pixel(2, 18)), qGray(tile.pixel(18, 18)));
  }
}

TEST(BeadImages, EmptyTileShadesFromWhiteToGreyAndLightsPaleYellow) {
  const BeadImages& images = PreparedImages();
  const QImage& empty = images.Tile(0);
  EXPECT_EQ(empty.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(empty.pixel(18, 18) & 0xFFFFFF, 0xEFEFEFu);
  EXPECT_NEAR(qRed(empty.pixel(35, 35)), 0xBD, 3);
  EXPECT_EQ(images.LitTile(0).pixel(18, 18) & 0xFFFFFF, 0xFFFFCFu);
  // Lit slots from 11 up to LitSlots are given no colour by this test; only their size is checked.
  for (int slot = 11; slot < LitSlots; ++slot) EXPECT_EQ(images.LitTile(slot).size(), QSize(36, 36));
}

TEST(BeadImages, DigitsAreLightFiguresOnOpaqueBlack) {
  const BeadImages& images = PreparedImages();
  for (int digit = 0; digit < 10; ++digit) {
    SCOPED_TRACE(digit);
    const QImage& image = images.Digit(digit);
    ASSERT_EQ(image.size(), QSize(20, 27));
    int light = 0;
    for (int y = 0; y < 27; ++y) {
      for (int x = 0; x < 20; ++x) {
        const QRgb pixel = image.pixel(x, y);
        ASSERT_EQ(qAlpha(pixel), 255);
        // Only two colours may occur, so no blended edge pixels.
        ASSERT_TRUE((pixel & 0xFFFFFF) == 0 || (pixel & 0xFFFFFF) == 0xEFEFEF);
        light += (pixel & 0xFFFFFF) != 0;
      }
    }
    EXPECT_GT(light, 20);
    // Comparing each digit with the earlier ones only still covers all 45 pairs, each once.
    for (int other = 0; other < digit; ++other) EXPECT_NE(image, images.Digit(other));
  }
}

}  // namespace
}  // namespace jadeink::view
