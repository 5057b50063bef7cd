// The tile set, its lit copies and the per-colour text colours.
#include "view/bead_images.h"

#include <QGuiApplication>
#include <algorithm>
#include <cassert>

#include "view/tile_painter.h"

namespace jadeink::view {
namespace {

// Added to red and green and to blue by Tint, each channel clamped to 0..255: a pixel (250, 100,
// 20) becomes (255, 116, 0).
constexpr int LitRedGreen = 16;
constexpr int LitBlue = -32;

QRgb Tint(QRgb pixel) {
  return qRgb(std::min(qRed(pixel) + LitRedGreen, 255), std::min(qGreen(pixel) + LitRedGreen, 255),
              std::max(qBlue(pixel) + LitBlue, 0));
}

// Each channel taken from 255, so a red centre (200, 40, 40) gives a cyan text colour (55, 215,
// 215).
QColor Complement(QRgb pixel) { return QColor(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)); }

// Without a QGuiApplication, as in a program with no window, the images are made at one device
// pixel per pixel.
qreal ApplicationRatio() { return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0; }

// Whole device pixels per tile side, so that the tiles fill the board's cells without seams.
qreal WholeTileRatio(qreal ratio) { return std::max(qRound(TileSide * ratio), 1) / qreal(TileSide); }

// The first device pixel of logical pixel (18, 18).
QRgb CentrePixel(const QImage& tile) {
  // The logical centre scaled by the tile's own ratio and truncated: at ratio 1.5 this reads
  // device pixel (27, 27).
  const int centre = static_cast<int>(18 * tile.devicePixelRatio());
  return tile.pixel(centre, centre);
}

}  // namespace

BeadImages::BeadImages() : BeadImages(ApplicationRatio()) {}

// The ratio is rounded first: at 1.3 a tile side of 46.8 device pixels becomes 47, so ratio_ is
// 47/36; a tiny ratio still gets at least one device pixel per side.
BeadImages::BeadImages(qreal ratio) : ratio_(WholeTileRatio(ratio)) {
  tiles_[0] = MakeEmptyTile(ratio_);
  for (int tile = 1; tile < TileCount; ++tile) {
    // Tiles 1 to 10 take their centre colour from the tile index, which is the bead's colour
    // index.
    tiles_[static_cast<std::size_t>(tile)] = MakeBeadTile(TileCentreColour(tile), ratio_);
  }
  for (int digit = 0; digit < 10; ++digit)
    digits_[static_cast<std::size_t>(digit)] = MakeDigit(digit, ratio_);
}

void BeadImages::PrepareBeadImages() {
  for (int slot = 0; slot < LitSlots; ++slot) {
    // Slots without a tile stay white; they are never drawn in play.
    QImage lit = slot < TileCount ? tiles_[static_cast<std::size_t>(slot)].copy()
                                  : BlankImage(TileSide, TileSide, ratio_);
    // Taken before the tint loop, so the text colour is the complement of the plain tile, not the
    // lit one.
    textColours_[static_cast<std::size_t>(slot)] = Complement(CentrePixel(lit));
    for (int y = 0; y < lit.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(lit.scanLine(y));
      // The tint rewrites the copy's pixels in place, one scan line at a time, leaving tiles_
      // untouched.
      std::transform(line, line + lit.width(), line, Tint);
    }
    litTiles_[static_cast<std::size_t>(slot)] = lit;
  }
  // LitTile and TextColour assert on this flag, so they may be read only after this call.
  prepared_ = true;
}

const QImage& BeadImages::Tile(int tile) const {
  assert(tile >= 0 && tile < TileCount);
  return tiles_[static_cast<std::size_t>(tile)];
}

const QImage& BeadImages::LitTile(int slot) const {
  assert(prepared_ && slot >= 0 && slot < LitSlots);
  return litTiles_[static_cast<std::size_t>(slot)];
}

QColor BeadImages::TextColour(int slot) const {
  assert(prepared_ && slot >= 0 && slot < LitSlots);
  return textColours_[static_cast<std::size_t>(slot)];
}

const QImage& BeadImages::Digit(int digit) const {
  assert(digit >= 0 && digit <= 9);
  return digits_[static_cast<std::size_t>(digit)];
}

}  // namespace jadeink::view
