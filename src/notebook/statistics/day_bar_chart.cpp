// Drawing the day bars with QPainter, and the hover text of the bar under the pointer.
#include "notebook/statistics/day_bar_chart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "notebook/statistics/chart_colours.h"

namespace jadeink::notebook::statistics {
namespace {

// Pixel sizes: the space around the plot, the legend's band, a legend square, and the gap between
// neighbouring bars.
constexpr int Margin = 4;
constexpr int LegendHeight = 14;
constexpr int LegendSwatch = 8;
constexpr int BarGap = 2;

// A bar's height counts every entry of its Counts; the tallest such sum sets the scale in
// paintEvent.
int Total(const DayBarChart::Bar& bar) { return std::accumulate(bar.Counts.begin(), bar.Counts.end(), 0); }

}  // namespace

DayBarChart::DayBarChart(std::vector<Part> parts, QWidget* parent)
    : QWidget(parent), parts_(std::move(parts)) {
  // paintEvent fills the whole widget with paper first, so Qt need not clear it beforehand.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DayBarChart::SetBars(std::vector<Bar> bars) {
  bars_ = std::move(bars);
  update();
}

QRect DayBarChart::PlotRect() const {
  // The legend's band is reserved only when paintEvent draws a legend, that is, with more than one
  // part.
  const int top = Margin + (parts_.size() > 1 ? LegendHeight : 0);
  return QRect(Margin, top, width() - 2 * Margin, height() - top - Margin);
}

// Every bar as wide as the others; what the division leaves over is split at both ends.
QRect DayBarChart::BarSlot(int index) const {
  const QRect plot = PlotRect();
  // At least one, so a chart without bars does not divide by zero.
  const int count = std::max<int>(1, static_cast<int>(bars_.size()));
  const int pitch = plot.width() / count;
  // Worked example: a plot 100 wide with 7 bars gives a pitch of 14 and 2 pixels over, so the
  // first pitch starts 1 in. Each slot is then 12 wide, 1 in from its pitch on each side. Its
  // height stops one pixel short of the plot, which keeps the bars above the baseline.
  const int left = plot.left() + (plot.width() - pitch * count) / 2 + index * pitch;
  return QRect(left + BarGap / 2, plot.top(), pitch - BarGap, plot.height() - 1);
}

int DayBarChart::BarAt(QPoint point) const {
  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    const QRect slot = BarSlot(i);
    // The hit range widens the slot by the gap's halves, so each bar's range covers its whole
    // pitch and neighbours meet without overlap. The PlotRect test leaves out the legend and the
    // margins.
    if (point.x() >= slot.left() - BarGap / 2 && point.x() <= slot.right() + BarGap - BarGap / 2 &&
        PlotRect().contains(point))
      return i;
  }
  // Reached over the margins, the legend, the leftover ends, or when there are no bars.
  return -1;
}

void DayBarChart::PaintLegend(QPainter& painter) const {
  int left = Margin;
  for (const Part& part : parts_) {
    // Each swatch sits 2 below the margin, its name follows 3 to the right, and 10 pixels separate
    // one name from the next swatch.
    painter.fillRect(QRect(left, Margin + 2, LegendSwatch, LegendSwatch), part.Colour);
    left += LegendSwatch + 3;
    const int textWidth = painter.fontMetrics().horizontalAdvance(part.Name);
    painter.drawText(QRect(left, Margin - 1, textWidth, LegendHeight), Qt::AlignLeft | Qt::AlignTop,
                     part.Name);
    left += textWidth + 10;
  }
}

void DayBarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), PaperColour);
  painter.setPen(RuleColour);
  // Shrunk by one so the stroked frame falls inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(InkColour);
  if (parts_.size() > 1) PaintLegend(painter);
  const QRect plot = PlotRect();
  painter.setPen(RuleColour);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  int highest = 0;
  for (const Bar& bar : bars_) highest = std::max(highest, Total(bar));
  // Without a single count, only the paper, frame, legend and baseline are drawn; this also keeps
  // the divisions below from dividing by zero.
  if (highest == 0) return;
  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    const QRect slot = BarSlot(i);
    // Each part ends where the running total ends, so that the parts add up without gaps.
    int below = 0;
    for (std::size_t part = 0; part < parts_.size() && part < bars_[i].Counts.size(); ++part) {
      const int above = below + bars_[i].Counts[part];
      // Example: slot height 99, tallest 10, counts {3, 4}. Part 0 spans 0 to 29, part 1 spans 29
      // to 69 (693/10 rounds down). Both ends come from running totals, so rounding never opens a
      // gap.
      const int from = slot.height() * below / highest;
      const int to = slot.height() * above / highest;
      painter.fillRect(QRect(slot.left(), slot.bottom() - to + 1, slot.width(), to - from),
                       parts_[part].Colour);
      below = above;
    }
  }
}

bool DayBarChart::event(QEvent* event) {
  // Every event other than a tooltip request goes on to QWidget as usual.
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int bar = BarAt(help->pos());
  if (bar < 0)
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), bars_[bar].Tip, this, BarSlot(bar));
  // Handled either way, hiding included, so QWidget shows no tooltip of its own.
  return true;
}

}  // namespace jadeink::notebook::statistics
