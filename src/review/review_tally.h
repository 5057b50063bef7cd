// The header's counts: reviews today and the days in a row with at least one.
#pragma once

#include <cstdint>
#include <vector>

#include "review/review_days.h"

namespace jadeink::review {

struct ReviewTally {
  int Today = 0;
  // Days in a row up to yesterday; today adds one once it has a review, so that a run is not
  // broken in the morning before the day's first review.
  int RunBeforeToday = 0;

  int DaysInARow() const { return RunBeforeToday + (Today > 0 ? 1 : 0); }
};

// From the local days with reviews, most recent first, as the notebook gives them; the same count
// of days as the statistics'.
ReviewTally TallyReviews(const std::vector<ReviewDay>& days, std::int64_t today);

}  // namespace jadeink::review
