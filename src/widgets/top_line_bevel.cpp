// The etched line of the dialogs' bevels.
#include "widgets/top_line_bevel.h"

#include <QPainter>
#include <QWidget>

namespace jadeink::widgets {
namespace {

class TopLineBevel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    // Two one-pixel lines, grey on row 0 and white on row 1, give the etched look. A geometry
    // under two pixels high clips the white line.
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(Qt::white);
    painter.drawLine(0, 1, width() - 1, 1);
  }
};

}  // namespace

QWidget* MakeTopLineBevel(QWidget* parent, const char* name, QRect geometry) {
  // The bevel is a child of parent and takes name as its object name.
  auto* bevel = new TopLineBevel(parent);
  bevel->setObjectName(name);
  bevel->setGeometry(geometry);
  return bevel;
}

}  // namespace jadeink::widgets
