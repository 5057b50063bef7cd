// The icon is drawn as a vector picture, so that every size is sharp rather than a scaled tile.
#include "icon_maker/bead_icon.h"

#include <QPainter>
#include <QRadialGradient>

#include "view/tile_painter.h"
#include "widgets/fonts.h"

namespace jadeink::icon_maker {
namespace {

constexpr int RedBead = 1;
// As on the board's tiles: the fill darkens from 13.5/17 of the radius to the rim.
constexpr double RimStart = 13.5 / 17.0;
constexpr double RimDarkness = 0.55;
// The character fills a little more of the bead than on the board, to stay legible when small.
constexpr double CharacterShare = 0.62;

QColor Darker(const QColor& colour) {
  return QColor::fromRgbF(static_cast<float>(colour.redF() * RimDarkness),
                          static_cast<float>(colour.greenF() * RimDarkness),
                          static_cast<float>(colour.blueF() * RimDarkness));
}

QColor Complement(const QColor& colour) {
  return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

void DrawDisc(QPainter& painter, const QRectF& disc, const QColor& fill) {
  QRadialGradient gradient(disc.center(), disc.width() / 2.0);
  gradient.setColorAt(0.0, fill);
  gradient.setColorAt(RimStart, fill);
  gradient.setColorAt(1.0, Darker(fill));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(disc);
}

void DrawCharacter(QPainter& painter, const QRectF& disc, const QColor& colour) {
  const int pixelSize = std::max(1, static_cast<int>(disc.height() * CharacterShare));
  painter.setFont(widgets::SongFont(pixelSize, true));
  painter.setPen(colour);
  painter.drawText(disc, Qt::AlignCenter, QStringLiteral("翰"));
}

}  // namespace

QImage DrawBeadIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double margin = size / 36.0;  // the board's disc covers pixels 1 to 34 of 36
  const QRectF disc(margin, margin, size - 2 * margin, size - 2 * margin);
  const QColor fill = view::TileCentreColour(RedBead);
  DrawDisc(painter, disc, fill);
  DrawCharacter(painter, disc, Complement(fill));
  return image;
}

}  // namespace jadeink::icon_maker
