// Counting runs of days from the days with reviews.
#include "review/review_days.h"

#include <algorithm>

namespace jadeink::review {
namespace {

// The first day not after `day`, the list being most recent first.
std::vector<ReviewDay>::const_iterator NotAfter(const std::vector<ReviewDay>& days, std::int64_t day) {
  return std::lower_bound(days.begin(), days.end(), day,
                          [](const ReviewDay& reviewed, std::int64_t at) { return reviewed.Day > at; });
}

}  // namespace

int ReviewsOn(const std::vector<ReviewDay>& days, std::int64_t day) {
  const auto found = NotAfter(days, day);
  return found != days.end() && found->Day == day ? found->Count : 0;
}

int RunEndingOn(const std::vector<ReviewDay>& days, std::int64_t last) {
  int run = 0;
  for (auto day = NotAfter(days, last); day != days.end() && day->Day == last - run; ++day) ++run;
  return run;
}

int CurrentRun(const std::vector<ReviewDay>& days, std::int64_t today) {
  return ReviewsOn(days, today) > 0 ? RunEndingOn(days, today) : RunEndingOn(days, today - 1);
}

int LongestRun(const std::vector<ReviewDay>& days) {
  int longest = 0;
  int run = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    run = i > 0 && days[i].Day == days[i - 1].Day - 1 ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace jadeink::review
