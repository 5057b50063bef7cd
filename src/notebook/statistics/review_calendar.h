// The review calendar: the last 53 weeks as a grid of days, shaded by their reviews, today framed.
#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "review/review_days.h"

namespace jadeink::notebook::statistics {

// A column a week, Monday at the top, the oldest week on the left; days after today stay blank.
class ReviewCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewCalendar(QWidget* parent = nullptr);

  // The days with reviews, most recent first, and today (review::LocalDay).
  void SetDays(std::vector<review::ReviewDay> days, std::int64_t today);
  // The cell of `day`; empty outside the calendar.
  QRect CellRect(std::int64_t day) const;
  // The size the grid needs.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<review::ReviewDay> days_;
  std::int64_t today_ = 0;
};

// The shade of a day of `count` reviews when the busiest day of the calendar had `most`: 0 for none,
// then 1 to 4 by the quarter of `most` it reaches.
int ShadeIndex(int count, int most);

}  // namespace jadeink::notebook::statistics
