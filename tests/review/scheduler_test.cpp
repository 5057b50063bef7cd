// The scheduler against the reference implementation's schedules, and its calendar days.
#include "review/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "review/iso_time.h"
#include "review/reference_reviews.h"

namespace jadeink::review {
namespace {

// Stability and difficulty may differ from the reference by up to this absolute amount; every
// other field must match exactly.
constexpr double Tolerance = 1e-3;

// Replays the fixture in file order. Each card is made by NewCard at the time of its first review,
// and every outcome is carried into that card's next review, so a wrong step also shows in each
// later review of the same card. Due times are compared as formatted text, which is exact to the
// millisecond.
TEST(Scheduler, AgreesWithTheReferenceOnEveryReviewOfTheFixture) {
  const std::vector<ReferenceReview> reviews = LoadReferenceReviews();
  ASSERT_GT(reviews.size(), 1000u);
  std::map<std::string, Card> cards;
  double worstStability = 0;
  double worstDifficulty = 0;
  for (const ReferenceReview& expected : reviews) {
    SCOPED_TRACE("fixture line " + std::to_string(expected.Line));
    const std::optional<std::int64_t> time = ParseIsoTime(expected.Time);
    ASSERT_TRUE(time);
    // try_emplace makes a card only for an id not seen before; later reviews use the stored card.
    Card& card = cards.try_emplace(expected.Card, NewCard(*time)).first->second;
    // The fixture's review times must not fall before the day of the card's last review, or
    // ReviewCard would get a review that CanReviewAt refuses.
    ASSERT_TRUE(CanReviewAt(card, *time));
    const ReviewOutcome outcome = ReviewCard(card, *time, static_cast<Grade>(expected.Grade));
    card = outcome.Card;
    EXPECT_EQ(FormatIsoTime(card.Due), expected.Due);
    EXPECT_EQ(outcome.ScheduledDays, expected.ScheduledDays);
    EXPECT_EQ(outcome.ElapsedDays, expected.ElapsedDays);
    EXPECT_NEAR(card.Stability, expected.Stability, Tolerance);
    EXPECT_NEAR(card.Difficulty, expected.Difficulty, Tolerance);
    EXPECT_EQ(static_cast<int>(card.State), expected.State);
    EXPECT_EQ(card.Reps, expected.Reps);
    EXPECT_EQ(card.Lapses, expected.Lapses);
    // Compared with the optional time, so LastReview must be set and equal to it.
    EXPECT_EQ(card.LastReview, time);
    worstStability = std::max(worstStability, std::abs(card.Stability - expected.Stability));
    worstDifficulty = std::max(worstDifficulty, std::abs(card.Difficulty - expected.Difficulty));
  }
  // Records the largest differences seen in the test's XML output, which shows how close to the
  // tolerance the results came.
  RecordProperty("worst_stability_difference", std::to_string(worstStability));
  RecordProperty("worst_difficulty_difference", std::to_string(worstDifficulty));
}

// Counts UTC midnights crossed, not 24-hour spans: two minutes across midnight gives 1, and a
// whole day within one date gives 0. Times with an offset are turned into UTC first, so
// 07:00+08:00 is 23:00 UTC the day before. A later from than to gives a negative count.
TEST(Scheduler, CountsCalendarDaysInUtc) {
  const struct {
    const char* from;
    const char* to;
    int days;
  } cases[] = {
      {"2026-03-01T23:59:00Z", "2026-03-02T00:01:00Z", 1},
      {"2026-03-01T00:00:00Z", "2026-03-01T23:59:59.999Z", 0},
      {"2026-03-01T07:00:00+08:00", "2026-03-01T00:30:00Z", 1},  // midnight UTC, whatever the zone
      {"1969-12-31T23:00:00Z", "1970-01-01T01:00:00Z", 1},
      {"2026-03-02T00:01:00Z", "2026-03-01T23:59:00Z", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    EXPECT_EQ(CalendarDaysBetween(*ParseIsoTime(c.from), *ParseIsoTime(c.to)), c.days);
  }
}

// A card reviewed at 20:00 UTC may be reviewed again at 06:00 that same UTC day, earlier than the
// last review's time, but not on the day before. A new card takes any time, even 0.
TEST(Scheduler, ReviewsNoEarlierThanTheDayOfTheLastReview) {
  const std::int64_t evening = *ParseIsoTime("2026-03-01T20:00:00Z");
  const Card card = ReviewCard(NewCard(evening), evening, Grade::Good).Card;
  EXPECT_TRUE(CanReviewAt(card, *ParseIsoTime("2026-03-01T06:00:00Z")));
  EXPECT_FALSE(CanReviewAt(card, *ParseIsoTime("2026-02-28T23:59:59Z")));
  EXPECT_TRUE(CanReviewAt(NewCard(evening), 0));
}

}  // namespace
}  // namespace jadeink::review
