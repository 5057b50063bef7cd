// Counting the days in a row from the days with reviews.
#include "review/dialog/review_tally.h"

namespace jadeink::review::dialog {

ReviewTally TallyReviews(const std::vector<notebook::store::ReviewDay>& days, std::int64_t today) {
  ReviewTally tally;
  auto day = days.begin();
  // A clock set back leaves reviews after today; they count for neither.
  while (day != days.end() && day->Day > today) ++day;
  if (day != days.end() && day->Day == today) tally.Today = (day++)->Count;
  for (std::int64_t expected = today - 1; day != days.end() && day->Day == expected; ++day, --expected)
    ++tally.RunBeforeToday;
  return tally;
}

}  // namespace jadeink::review::dialog
