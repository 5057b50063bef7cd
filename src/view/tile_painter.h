// Drawing of the 36 x 36 tiles and the 20 x 27 score digits, pixel by pixel, by the game itself.
#pragma once

#include <QColor>
#include <QImage>

namespace jadeink::view {

// The centre colour of tile k (0: the empty cell, 1 to 10: the beads).
QColor TileCentreColour(int tile);

// An opaque image of width x height logical pixels, holding ratio device pixels per logical one,
// so that it is drawn pixel for pixel on a display of that ratio. Ratio 1 is the plain image.
QImage BlankImage(int width, int height, qreal ratio);

// The tiles and digits are computed per device pixel at the given ratio (1: 36 x 36 pixels).
// Light grey, shading from white at the top-left to #BDBDBD at the bottom-right; #EFEFEF at (18, 18).
QImage MakeEmptyTile(qreal ratio);
// The empty tile under a flat disc of diameter 34 (pixels 1 to 34) with a darker, smoothed rim.
QImage MakeBeadTile(const QColor& colour, qreal ratio);
// A light (#EFEFEF) seven-segment figure on black, fully opaque.
QImage MakeDigit(int digit, qreal ratio);

}  // namespace jadeink::view
