// The tally from the days with reviews, through the runs the statistics count too.
#include "review/review_tally.h"

namespace jadeink::review {

// A clock set back leaves reviews after today; they count for neither.
ReviewTally TallyReviews(const std::vector<ReviewDay>& days, std::int64_t today) {
  return {ReviewsOn(days, today), RunEndingOn(days, today - 1)};
}

}  // namespace jadeink::review
