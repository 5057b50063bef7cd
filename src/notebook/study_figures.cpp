// The calendar's span and the share of its days with a review.
#include "notebook/study_figures.h"

#include <algorithm>

#include "review/local_day.h"

namespace jadeink::notebook {

// Worked example: with CalendarWeeks at 53, the result lies 7 × 52 = 364 days before the start of
// today's week, so the calendar spans 53 whole weeks.
std::int64_t CalendarFirstDay(std::int64_t today) {
  return today - review::Weekday(today) - 7 * (CalendarWeeks - 1);
}

std::optional<double> ShareOfDaysWithReview(const StudyFigures& figures) {
  // Days is most recent first, so back() is the earliest review; without one, or if it lies after
  // today, there is no share.
  if (figures.Days.empty() || figures.Days.back().Day > figures.Today) return std::nullopt;
  const std::int64_t first = std::max(CalendarFirstDay(figures.Today), figures.Days.back().Day);
  const auto reviewed = std::count_if(
      figures.Days.begin(), figures.Days.end(),
      [&](const review::ReviewDay& day) { return day.Day >= first && day.Day <= figures.Today; });
  // Only days from first to today are counted. Example: the first review was 9 days ago and 5 of
  // those 10 days had reviews, giving 5 / 10 = 0.5.
  return static_cast<double>(reviewed) / static_cast<double>(figures.Today - first + 1);
}

}  // namespace jadeink::notebook
