// Tiles and digits computed per pixel, so that their centre colours are exact on every machine.
#include "view/tile_painter.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace jadeink::view {
namespace {

constexpr std::array<QRgb, 11> CentreColours{
    0xEFEFEF, 0xFF0000, 0xFFFF00, 0x00FF18, 0xFF7B00, 0x0094FF,
    0x0018FF, 0x7B00FF, 0xFF00BD, 0xCE00FF, 0x00FFD6,
};

constexpr int TopLeftShade = 255;
constexpr int CentreShade = 0xEF;
constexpr int BottomRightShade = 0xBD;

constexpr double DiscCentre = 18.0;
constexpr double DiscRadius = 17.0;
constexpr double RimStart = 13.5;  // the fill begins to darken here...
constexpr double RimWidth = 2.5;   // ...and reaches the rim colour this much further out
constexpr double RimDarkness = 0.55;

int Mix(int from, int to, double weight) {
  return static_cast<int>(std::lround(from + (to - from) * weight));
}

QRgb Mix(QRgb from, QRgb to, double weight) {
  if (weight <= 0.0) return from;
  if (weight >= 1.0) return to;
  return qRgb(Mix(qRed(from), qRed(to), weight), Mix(qGreen(from), qGreen(to), weight),
              Mix(qBlue(from), qBlue(to), weight));
}

// 0 at the top-left corner, 0.5 at the centre pixel, near 1 at the bottom-right corner; x and y
// are logical pixel positions, whole numbers at ratio 1.
int EmptyShade(double x, double y) {
  const double t = (x + y) / 72.0;
  return t <= 0.5 ? Mix(TopLeftShade, CentreShade, t / 0.5)
                  : Mix(CentreShade, BottomRightShade, (t - 0.5) / 0.5);
}

// The disc's edge is smoothed over one device pixel, whatever the ratio.
QRgb BeadPixel(QRgb ground, QRgb fill, QRgb rim, double x, double y, qreal ratio) {
  const double distance = std::hypot(x + 0.5 - DiscCentre, y + 0.5 - DiscCentre);
  const double coverage = std::clamp((DiscRadius - distance) * ratio + 0.5, 0.0, 1.0);
  const double rimWeight = std::clamp((distance - RimStart) / RimWidth, 0.0, 1.0);
  const double smoothRim = rimWeight * rimWeight * (3.0 - 2.0 * rimWeight);
  return Mix(ground, Mix(fill, rim, smoothRim), coverage);
}

// The logical position of a device pixel's centre, less half a pixel: the pixel index itself at
// ratio 1, so that the tiles there stay exactly as they were drawn pixel by pixel.
double LogicalPosition(int devicePixel, qreal ratio) { return (devicePixel + 0.5) / ratio - 0.5; }

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper left),
// g (middle), as rectangles within the 20 x 27 digit.
constexpr std::array<QRect, 7> Segments{
    QRect(6, 2, 8, 3),  QRect(14, 4, 3, 9), QRect(14, 14, 3, 9), QRect(6, 22, 8, 3),
    QRect(3, 14, 3, 9), QRect(3, 4, 3, 9),  QRect(6, 12, 8, 3),
};

constexpr std::array<unsigned, 10> DigitSegments{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

}  // namespace

QColor TileCentreColour(int tile) {
  assert(tile >= 0 && tile < static_cast<int>(CentreColours.size()));
  return QColor(CentreColours[static_cast<std::size_t>(tile)]);
}

QImage BlankImage(int width, int height, qreal ratio) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

QImage MakeEmptyTile(qreal ratio) {
  QImage tile = BlankImage(36, 36, ratio);
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const int shade = EmptyShade(LogicalPosition(x, ratio), LogicalPosition(y, ratio));
      tile.setPixel(x, y, qRgb(shade, shade, shade));
    }
  }
  return tile;
}

QImage MakeBeadTile(const QColor& colour, qreal ratio) {
  QImage tile = MakeEmptyTile(ratio);
  const QRgb fill = colour.rgb();
  const QRgb rim = colour.darker(static_cast<int>(100 / RimDarkness)).rgb();
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      tile.setPixel(x, y,
                    BeadPixel(tile.pixel(x, y), fill, rim, LogicalPosition(x, ratio),
                              LogicalPosition(y, ratio), ratio));
    }
  }
  return tile;
}

QImage MakeDigit(int digit, qreal ratio) {
  assert(digit >= 0 && digit <= 9);
  QImage image = BlankImage(20, 27, ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  for (std::size_t segment = 0; segment < Segments.size(); ++segment) {
    if (DigitSegments[static_cast<std::size_t>(digit)] & (1U << segment)) {
      painter.fillRect(Segments[segment], QColor(0xEF, 0xEF, 0xEF));
    }
  }
  return image;
}

}  // namespace jadeink::view
