// The bead tiles, their lit copies and text colours, and the digit images of the score box.
#pragma once

#include <array>

#include <QColor>
#include <QImage>

namespace jadeink::view {

inline constexpr int TileSide = 36;
inline constexpr int TileCount = 11;  // tile 0 is the empty cell, tile k the bead of colour index k
inline constexpr int LitSlots = 16;
inline constexpr int DigitWidth = 20;
inline constexpr int DigitHeight = 27;

// The tiles and digits are drawn when the object is made; the lit tiles and text colours only by
// PrepareBeadImages, which the main window runs once at its first show, before anything is drawn.
class BeadImages {
 public:
  BeadImages();

  // Fills the lit tiles (the tiles tinted +16 red, +16 green, -32 blue) and the text colours
  // (the complement of each untinted tile centre).
  void PrepareBeadImages();
  bool Prepared() const { return prepared_; }

  const QImage& Tile(int tile) const;
  const QImage& LitTile(int slot) const;
  QColor TextColour(int slot) const;
  const QImage& Digit(int digit) const;

 private:
  std::array<QImage, TileCount> tiles_;
  std::array<QImage, LitSlots> litTiles_;
  std::array<QColor, LitSlots> textColours_;
  std::array<QImage, 10> digits_;
  bool prepared_ = false;
};

}  // namespace jadeink::view
