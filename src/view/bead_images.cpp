// The tile set, its lit copies and the per-colour text colours.
#include "view/bead_images.h"

#include <algorithm>
#include <cassert>

#include "view/tile_painter.h"

namespace jadeink::view {
namespace {

constexpr int LitRedGreen = 16;
constexpr int LitBlue = -32;

QRgb Tint(QRgb pixel) {
  return qRgb(std::min(qRed(pixel) + LitRedGreen, 255), std::min(qGreen(pixel) + LitRedGreen, 255),
              std::max(qBlue(pixel) + LitBlue, 0));
}

QColor Complement(QRgb pixel) { return QColor(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)); }

}  // namespace

BeadImages::BeadImages() {
  tiles_[0] = MakeEmptyTile();
  for (int tile = 1; tile < TileCount; ++tile) tiles_[static_cast<std::size_t>(tile)] = MakeBeadTile(TileCentreColour(tile));
  for (int digit = 0; digit < 10; ++digit) digits_[static_cast<std::size_t>(digit)] = MakeDigit(digit);
}

void BeadImages::PrepareBeadImages() {
  for (int slot = 0; slot < LitSlots; ++slot) {
    QImage lit(TileSide, TileSide, QImage::Format_RGB32);
    if (slot < TileCount) {
      lit = tiles_[static_cast<std::size_t>(slot)].copy();
    } else {
      lit.fill(Qt::white);  // slots without a tile are never drawn in play
    }
    textColours_[static_cast<std::size_t>(slot)] = Complement(lit.pixel(18, 18));
    for (int y = 0; y < TileSide; ++y) {
      auto* line = reinterpret_cast<QRgb*>(lit.scanLine(y));
      std::transform(line, line + TileSide, line, Tint);
    }
    litTiles_[static_cast<std::size_t>(slot)] = lit;
  }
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
