// The local days with reviews, and the runs of days in a row they make.
#pragma once

#include <cstdint>
#include <vector>

namespace jadeink::review {

// The reviews of one local calendar day (LocalDay).
struct ReviewDay {
  std::int64_t Day = 0;
  int Count = 0;  // 0 where the day had reviews that were not counted

  friend bool operator==(const ReviewDay&, const ReviewDay&) = default;
};

// Each of these reads the days with reviews most recent first, as the notebook gives them.

// The reviews of `day`.
int ReviewsOn(const std::vector<ReviewDay>& days, std::int64_t day);

// The days in a row with a review that end on `last`; 0 when `last` has none.
int RunEndingOn(const std::vector<ReviewDay>& days, std::int64_t last);

// The days in a row up to today, or up to yesterday while today has no review yet, so that a run is
// not broken in the morning before the day's first review.
int CurrentRun(const std::vector<ReviewDay>& days, std::int64_t today);

// The longest run of days in a row with a review.
int LongestRun(const std::vector<ReviewDay>& days);

}  // namespace jadeink::review
