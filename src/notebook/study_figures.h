// The statistics' figures: what the player has met, keeps and has coming, by local calendar day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "review/card.h"
#include "review/review_days.h"

namespace jadeink::notebook {

// The days the reviews-per-day chart and the forecast show, today first.
inline constexpr int RecentDays = 30;
// The calendar's weeks, Monday to Sunday, the last one holding today.
inline constexpr int CalendarWeeks = 53;
// The spans of the true retention, in days up to and including today.
inline constexpr std::array<int, 3> RetentionSpans{7, 30, 365};
// A card under review with this stability or more is held for the long term.
inline constexpr double MatureStability = 21;

// The reviews of one day by grade, Again first.
struct GradeCounts {
  std::array<int, 4> ByGrade{};

  int& operator[](review::Grade grade) { return ByGrade[static_cast<int>(grade) - 1]; }
  int operator[](review::Grade grade) const { return ByGrade[static_cast<int>(grade) - 1]; }
  int Total() const { return ByGrade[0] + ByGrade[1] + ByGrade[2] + ByGrade[3]; }
};

// The reviews of a span that count for true retention (of idioms last seen a day or more before),
// and those of them not graded Again.
struct RetentionCount {
  int Recalled = 0;
  int Counted = 0;

  // Nothing when no review counts.
  std::optional<double> Share() const {
    return Counted > 0 ? std::optional<double>(static_cast<double>(Recalled) / Counted) : std::nullopt;
  }
};

struct StudyFigures {
  StudyFigures() = default;
  // No reviews and no idioms yet.
  explicit StudyFigures(std::int64_t today) : Today(today) {}

  std::int64_t Today = 0;  // review::LocalDay
  int Met = 0;             // idioms in the notebook
  int Reviewed = 0;        // of them, reviewed at least once
  int Mature = 0;          // of them, under review with MatureStability or more
  // Every day with reviews, most recent first; those before the calendar's first day with a count of 0.
  std::vector<review::ReviewDay> Days;
  std::array<GradeCounts, RecentDays> RecentGrades{};  // today first
  // Today first; today's counts everything due by its end, overdue and new idioms too.
  std::array<int, RecentDays> Forecast{};
  std::array<RetentionCount, RetentionSpans.size()> Retention{};  // in the order of RetentionSpans

  int CurrentStreak() const { return review::CurrentRun(Days, Today); }
  int LongestStreak() const { return review::LongestRun(Days); }
};

// The calendar's first day: the Monday CalendarWeeks - 1 weeks before the one of `today`.
std::int64_t CalendarFirstDay(std::int64_t today);

// The share of days with a review, from the calendar's first day or the first review, whichever is
// later, up to today; nothing before the first review.
std::optional<double> ShareOfDaysWithReview(const StudyFigures& figures);

}  // namespace jadeink::notebook
