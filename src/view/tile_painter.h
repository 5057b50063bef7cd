// Drawing of the 36 x 36 tiles and the 20 x 27 score digits, pixel by pixel, by the game itself.
#pragma once

#include <QColor>
#include <QImage>

namespace jadeink::view {

// The centre colour of tile k (0: the empty cell, 1 to 10: the beads).
QColor TileCentreColour(int tile);

// Light grey, shading from white at the top-left to #BDBDBD at the bottom-right; #EFEFEF at (18, 18).
QImage MakeEmptyTile();
// The empty tile under a flat disc of diameter 34 (pixels 1 to 34) with a darker, smoothed rim.
QImage MakeBeadTile(const QColor& colour);
// A light (#EFEFEF) seven-segment figure on black, fully opaque.
QImage MakeDigit(int digit);

}  // namespace jadeink::view
