// Drawing the retention bars and the aim's line with QPainter.
#include "notebook/statistics/retention_chart.h"

#include <QPainter>

#include "notebook/statistics/chart_colours.h"

namespace jadeink::notebook::statistics {
namespace {

// Pixel sizes: the outer margin, the names' column on the left, the figures' column on the right,
// and the gap below each row.
constexpr int Margin = 4;
constexpr int NameWidth = 64;
constexpr int FigureWidth = 52;
constexpr int RowGap = 3;

}  // namespace

QString PercentText(std::optional<double> share) {
  // One decimal place of the percentage: 0.912 gives "91.2 %". An empty share gives the dash.
  return share ? QStringLiteral("%1 %").arg(*share * 100, 0, 'f', 1) : QStringLiteral("—");
}

RetentionChart::RetentionChart(double aim, QWidget* parent) : QWidget(parent), aim_(aim) {
  // paintEvent covers the whole widget with paper, so Qt need not clear it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetentionChart::SetRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  update();
}

QRect RetentionChart::BarRect(int index) const {
  const int count = std::max<int>(1, static_cast<int>(rows_.size()));
  // The rows split the height evenly. Example: height 108 with 4 rows gives a pitch of 25, so bars
  // 22 high start at y 4, 29, 54 and 79.
  const int pitch = (height() - 2 * Margin) / count;
  return QRect(Margin + NameWidth, Margin + index * pitch, width() - 2 * Margin - NameWidth - FigureWidth,
               pitch - RowGap);
}

int RetentionChart::AimX() const {
  const QRect bar = BarRect(0);
  return bar.left() + static_cast<int>(bar.width() * aim_);
}

void RetentionChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), PaperColour);
  painter.setPen(RuleColour);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const QRect bar = BarRect(i);
    painter.setPen(InkColour);
    painter.drawText(QRect(Margin, bar.top(), NameWidth - 4, bar.height()), Qt::AlignRight | Qt::AlignVCenter,
                     rows_[i].Name);
    painter.drawText(QRect(bar.right() + 6, bar.top(), FigureWidth - 6, bar.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, PercentText(rows_[i].Share));
    // The whole bar is first shaded as empty, then the share is filled from the left, its width
    // truncated to whole pixels.
    painter.fillRect(bar, CalendarShades[0]);
    if (rows_[i].Share)
      painter.fillRect(
          QRect(bar.left(), bar.top(), static_cast<int>(bar.width() * *rows_[i].Share), bar.height()),
          GradeColours[2]);
  }
  // Without rows there is no aim line to draw.
  if (rows_.empty()) return;
  const int bottom = BarRect(static_cast<int>(rows_.size()) - 1).bottom();
  // A line one pixel wide, reaching two pixels past the first bar's top and the last bar's bottom.
  painter.fillRect(QRect(AimX(), BarRect(0).top() - 2, 1, bottom - BarRect(0).top() + 5), TodayColour);
}

}  // namespace jadeink::notebook::statistics
