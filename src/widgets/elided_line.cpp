// The one-line label's cut, and the whole text kept in its tooltip and accessible name.
#include "widgets/elided_line.h"

#include <QFontMetrics>
#include <QLabel>

namespace jadeink::widgets {

void ShowElided(QLabel& label, const QString& text) {
  QString line = text;
  line.replace('\n', ' ');
  const int margin = label.margin();
  const int width = label.contentsRect().width() - 2 * margin;
  const QString shown = label.fontMetrics().elidedText(line, Qt::ElideRight, width);
  // Plain text: a notice that quotes a file name or SQLite is never read as markup.
  label.setTextFormat(Qt::PlainText);
  label.setText(shown);
  const bool cut = shown != line;
  // Qt wraps a tooltip only when it is rich text.
  label.setToolTip(cut ? "<p>" + text.toHtmlEscaped() + "</p>" : QString());
  label.setAccessibleName(cut ? text : QString());
}

void ShowUncut(QLabel& label, const QString& text) {
  label.setText(text);
  label.setToolTip(QString());
  label.setAccessibleName(QString());
}

}  // namespace jadeink::widgets
