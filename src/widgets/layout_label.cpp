// Labels placed by a dialog's layout.
#include "widgets/layout_label.h"

#include <QLabel>
#include <QPalette>

namespace jadeink::widgets {

QLabel* MakeLayoutLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        const QFont& font, QColor colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  // The label's palette is copied, only its WindowText role is set, and the copy is written back,
  // so every other role keeps the colour the label already had.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace jadeink::widgets
