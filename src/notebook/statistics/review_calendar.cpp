// Drawing the review calendar's grid with QPainter.
#include "notebook/statistics/review_calendar.h"

#include <QPainter>
#include <algorithm>

#include "notebook/statistics/chart_colours.h"
#include "notebook/study_figures.h"
#include "review/local_day.h"

namespace jadeink::notebook::statistics {
namespace {

// Each day is a 5-pixel square on a pitch of 6, so a one-pixel gap surrounds every cell.
constexpr int Cell = 5;
constexpr int Pitch = Cell + 1;
constexpr int DaysInWeek = 7;

}  // namespace

int ShadeIndex(int count, int most) {
  if (count <= 0 || most <= 0) return 0;
  // Four times count over most, rounded up. With most 10: count 1 gives 1, count 3 gives 2, count
  // 10 gives 4. The clamp holds a count above most at 4.
  return std::clamp((4 * count + most - 1) / most, 1, 4);
}

ReviewCalendar::ReviewCalendar(QWidget* parent) : QWidget(parent) {}

void ReviewCalendar::SetDays(std::vector<review::ReviewDay> days, std::int64_t today) {
  days_ = std::move(days);
  today_ = today;
  update();
}

// Cells start at 1, so each dimension is the cells' pitch times their number, plus the one-pixel
// gap at the start.
QSize ReviewCalendar::sizeHint() const { return QSize(CalendarWeeks * Pitch + 1, DaysInWeek * Pitch + 1); }

QRect ReviewCalendar::CellRect(std::int64_t day) const {
  const std::int64_t first = CalendarFirstDay(today_);
  if (day < first || day > today_) return QRect();
  const int offset = static_cast<int>(day - first);
  // Offset divided by 7 picks the week's column, and the remainder picks the row. Offset 9 gives
  // column 1, row 2, at (7, 13).
  return QRect(1 + offset / DaysInWeek * Pitch, 1 + offset % DaysInWeek * Pitch, Cell, Cell);
}

void ReviewCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const std::int64_t first = CalendarFirstDay(today_);
  int most = 0;
  for (const review::ReviewDay& day : days_)
    if (day.Day >= first && day.Day <= today_) most = std::max(most, day.Count);
  // Today's frame fills the gap around its cell: filled, not stroked, so it lies there at any scale.
  painter.fillRect(CellRect(today_).adjusted(-1, -1, 1, 1), TodayColour);
  // Every day from the first column to today gets its shade, days without reviews included.
  for (std::int64_t day = first; day <= today_; ++day)
    painter.fillRect(CellRect(day), CalendarShades[ShadeIndex(review::ReviewsOn(days_, day), most)]);
}

}  // namespace jadeink::notebook::statistics
