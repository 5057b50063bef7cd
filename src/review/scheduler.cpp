// Long-term scheduling without same-day steps or fuzz, so that a log always gives one schedule.
#include "review/scheduler.h"

#include <algorithm>
#include <cassert>

#include "review/fsrs.h"

namespace jadeink::review {
namespace {

// Again first, in the same order as the outcomes PreviewReview returns.
constexpr std::array<Grade, 4> Grades = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};

// Floor division: a time before the epoch by even one millisecond falls on day -1, where plain
// division would give 0.
std::int64_t DayNumber(std::int64_t time) {
  return time / MillisecondsPerDay - (time % MillisecondsPerDay < 0 ? 1 : 0);
}

// Negative when `now` falls on an earlier calendar day than the last review, which CanReviewAt
// turns away.
int ElapsedDays(const Card& card, std::int64_t now) {
  if (card.State == CardState::New || !card.LastReview) return 0;
  return CalendarDaysBetween(*card.LastReview, now);
}

}  // namespace

int CalendarDaysBetween(std::int64_t from, std::int64_t to) {
  return static_cast<int>(DayNumber(to) - DayNumber(from));
}

bool CanReviewAt(const Card& card, std::int64_t now) { return ElapsedDays(card, now) >= 0; }

std::array<ReviewOutcome, 4> PreviewReview(const Card& card, std::int64_t now) {
  assert(CanReviewAt(card, now));
  const int elapsed = ElapsedDays(card, now);
  const MemoryState memory{card.Stability, card.Difficulty};
  std::array<ReviewOutcome, 4> outcomes;
  std::array<int, 4> intervals;
  for (std::size_t i = 0; i < Grades.size(); ++i) {
    const MemoryState next = NextMemoryState(memory, elapsed, Grades[i]);
    Card& reviewed = outcomes[i].Card;
    reviewed = card;
    reviewed.State = CardState::Review;
    reviewed.Stability = next.Stability;
    reviewed.Difficulty = next.Difficulty;
    reviewed.Reps = card.Reps + 1;
    reviewed.LastReview = now;
    intervals[i] = NextInterval(next.Stability);
  }
  // Again never waits longer than Hard; after that, each grade waits at least a day more than the
  // one below it. Intervals of 5, 3, 3, 10 become 3, 4, 5, 10.
  intervals[0] = std::min(intervals[0], intervals[1]);
  for (std::size_t i = 1; i < intervals.size(); ++i)
    intervals[i] = std::max(intervals[i], intervals[i - 1] + 1);
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    outcomes[i].ElapsedDays = elapsed;
    outcomes[i].ScheduledDays = intervals[i];
    outcomes[i].Card.Due = now + intervals[i] * MillisecondsPerDay;
  }
  // Only Again on a card that has already been reviewed counts a lapse.
  if (card.State != CardState::New) ++outcomes[0].Card.Lapses;
  return outcomes;
}

ReviewOutcome ReviewCard(const Card& card, std::int64_t now, Grade grade) {
  // The grade's value less one picks its outcome, so Again must have the value 1 and the other
  // grades must follow in the order of Grades.
  return PreviewReview(card, now)[static_cast<int>(grade) - 1];
}

}  // namespace jadeink::review
