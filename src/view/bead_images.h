// The bead tiles, their lit copies and text colours, and the digit images of the score box.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace jadeink::view {

inline constexpr int TileSide = 36;
inline constexpr int TileCount = 11;  // tile 0 is the empty cell, tile k the bead of colour index k
inline constexpr int LitSlots = 16;
inline constexpr int DigitWidth = 20;
inline constexpr int DigitHeight = 27;

// The tiles and digits are drawn when the object is made; the lit tiles and text colours only by
// PrepareBeadImages, which the main window runs once at its first show, before anything is drawn.
// Every image measures its logical size (36 x 36, 20 x 27) at Ratio() device pixels per pixel, so
// that a display scaled by that ratio shows them as sharp as its text.
class BeadImages {
 public:
  // At the application's display ratio (the highest of its screens; 1 without an application).
  BeadImages();
  // At this ratio, rounded to whole device pixels per tile side.
  explicit BeadImages(qreal ratio);

  // Fills the lit tiles (the tiles tinted +16 red, +16 green, -32 blue) and the text colours
  // (the complement of each untinted tile centre).
  void PrepareBeadImages();
  bool Prepared() const { return prepared_; }

  const QImage& Tile(int tile) const;
  const QImage& LitTile(int slot) const;
  QColor TextColour(int slot) const;
  const QImage& Digit(int digit) const;
  qreal Ratio() const { return ratio_; }

 private:
  qreal ratio_;
  std::array<QImage, TileCount> tiles_;
  std::array<QImage, LitSlots> litTiles_;
  std::array<QColor, LitSlots> textColours_;
  std::array<QImage, 10> digits_;
  bool prepared_ = false;
};

}  // namespace jadeink::view
