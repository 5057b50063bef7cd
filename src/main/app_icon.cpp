// Drawing the application icon at the sizes the title bar and the taskbar ask for.
#include "main/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include "widgets/fonts.h"

namespace jadeink::main {
namespace {

// Draws one square icon `side` pixels wide: a disc shaded from light red to deep red with a dark
// red rim, and the character centred on it in cyan. The rim's width grows with the size, so a side
// of 32 gives 32 / 32.0 + 0.5 = 1.5 pixels.
QPixmap IconPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QRadialGradient shade(QPointF(side * 0.35, side * 0.3), side * 0.7);
  shade.setColorAt(0, QColor(255, 140, 140));
  shade.setColorAt(1, QColor(200, 0, 0));
  painter.setPen(QPen(QColor(120, 0, 0), side / 32.0 + 0.5));
  painter.setBrush(shade);
  // The disc's box is inset by half a pixel on every side.
  painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
  // The glyph's size is side * 5 / 8 in integer arithmetic, so 16 gives 10 and 48 gives 30.
  painter.setFont(widgets::SongFont(side * 5 / 8, true));
  painter.setPen(QColor(0, 255, 255));
  painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::fromUtf8("翰"));
  return pixmap;
}

}  // namespace

QIcon ApplicationIcon() {
  QIcon icon;
  // Each size gets its own drawing, not a scaled copy, and QIcon chooses among them for each place
  // that asks.
  for (const int side : {16, 32, 48, 64}) icon.addPixmap(IconPixmap(side));
  return icon;
}

}  // namespace jadeink::main
