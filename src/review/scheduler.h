// Scheduling a card's next review: the outcome of each grade at a given time.
#pragma once

#include <array>
#include <cstdint>

#include "review/card.h"

namespace jadeink::review {

// A review's result: the card as the grade leaves it, and the days the log keeps beside it.
struct ReviewOutcome {
  review::Card Card;
  int ElapsedDays = 0;    // calendar days (UTC) since the last review; 0 for a new card
  int ScheduledDays = 0;  // days from this review to the new due time
};

// Calendar days (UTC) from one time to a later one: 23:59 to 00:01 is one day.
int CalendarDaysBetween(std::int64_t from, std::int64_t to);

// Whether `now` may review the card: not on a calendar day (UTC) before its last review.
bool CanReviewAt(const Card& card, std::int64_t now);

// The outcome of each grade, Again first; the intervals are put in order so that a better grade
// never waits less, and at least a day longer than the grade below it.
// Requires CanReviewAt(card, now).
std::array<ReviewOutcome, 4> PreviewReview(const Card& card, std::int64_t now);

ReviewOutcome ReviewCard(const Card& card, std::int64_t now, Grade grade);

}  // namespace jadeink::review
