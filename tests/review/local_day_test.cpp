// Local calendar days across changes of summer time, and the runs of days with reviews.
#include "review/local_day.h"

#include <gtest/gtest.h>

#include <string>

#include "review/iso_time.h"
#include "review/review_days.h"
#include "zone_scope.h"

namespace jadeink::review {
namespace {

using jadeink::testing::ZoneScope;

// Dereferences without a check, so every text passed in must parse.
std::int64_t At(const char* iso) { return *ParseIsoTime(iso); }
// Noon UTC keeps the division clear of the day's edges, and integer division gives the day count
// since 1970-01-01: "1970-01-02" gives 129,600,000 / 86,400,000, which is 1.
std::int64_t Day(const char* date) { return At((std::string(date) + "T12:00Z").c_str()) / 86'400'000; }

// LocalDay goes by the clock of the zone that ZoneScope sets. Berlin is UTC+1 in winter and UTC+2
// in summer, so 22:30 UTC in July is 00:30 on the 11th, while 21:59:59 is still the 10th. The last
// case is 23:59:59.5 local on 1969-12-31, which must count as day -1: before 1970 the day count
// has to round down, not toward zero.
TEST(LocalDay, CountsTheDayTheClockShowedOnEitherSideOfSummerTime) {
  const ZoneScope zone("Europe/Berlin");
  const struct {
    const char* time;
    const char* day;
  } cases[] = {
      {"2026-01-10T23:30:00Z", "2026-01-11"},  // 00:30 in winter
      {"2026-01-10T22:59:59Z", "2026-01-10"},
      {"2026-07-10T22:30:00Z", "2026-07-11"},  // 00:30 in summer: a winter offset would say the 10th
      {"2026-07-10T21:59:59Z", "2026-07-10"},
      {"1969-12-31T22:59:59.500Z", "1969-12-31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(DayText(LocalDay(At(c.time))), c.day);
  }
}

// LocalDayStart gives a local day's first moment in UTC milliseconds, and the moment one
// millisecond earlier must fall on the previous local day. Kathmandu's +05:45 offset puts midnight
// at 18:15 UTC the day before. On the São Paulo date midnight did not occur, so 01:00 local at
// -02:00 is the first moment, which is 03:00 UTC.
TEST(LocalDay, StartsEachDayAtItsFirstMoment) {
  const struct {
    const char* zone;
    const char* date;
    const char* start;
  } cases[] = {
      {"Europe/Berlin", "2026-03-29", "2026-03-28T23:00:00Z"},  // the day clocks go forward at 02:00
      {"Europe/Berlin", "2026-03-30", "2026-03-29T22:00:00Z"},
      {"Asia/Kathmandu", "2026-05-01", "2026-04-30T18:15:00Z"},
      {"America/Sao_Paulo", "2018-11-04", "2018-11-04T03:00:00Z"},  // midnight skipped: 01:00 is first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date);
    // Made inside the loop body, so each case reads its days in its own zone.
    const ZoneScope zone(c.zone);
    const std::int64_t start = LocalDayStart(Day(c.date));
    // Compares formatted texts rather than raw numbers, so that a failure prints readable times.
    EXPECT_EQ(FormatIsoTime(start), FormatIsoTime(At(c.start)));
    EXPECT_EQ(LocalDay(start), Day(c.date));
    EXPECT_EQ(LocalDay(start - 1), Day(c.date) - 1);
  }
}

// Needs no zone, since these take day counts. Day 0 gives 3 and is a Thursday, and Weekday gives 0
// for Monday: 2026-12-14 falls 347 days after a Thursday, and 347 mod 7 is 4, which is a Monday.
TEST(LocalDay, NamesTheDateAndTheWeekday) {
  EXPECT_EQ(DayText(0), "1970-01-01");
  EXPECT_EQ(Weekday(0), 3);  // a Thursday
  EXPECT_EQ(DayText(Day("2026-12-13")), "2026-12-13");
  EXPECT_EQ(Weekday(Day("2026-12-14")), 0);
}

// Day counts are listed newest first, and today is day 100. CurrentRun counts a run that ends
// today, or yesterday when there is nothing yet today, so "not yet today" still gives 2 and a run
// ending on day 98 gives 0. Day 103, after today, stays out of the run of 100 and 99. LongestRun
// finds days 47 to 50 for "a longer run long ago", which is 4.
TEST(ReviewDays, CountsRunsOfDaysInARow) {
  using Days = std::vector<ReviewDay>;
  const struct {
    const char* name;
    Days days;
    int today;
    int current;
    int longest;
  } cases[] = {
      {"none", {}, 0, 0, 0},
      {"today and the two days before", {{100, 2}, {99, 1}, {98, 4}, {96, 1}}, 2, 3, 3},
      {"not yet today", {{99, 1}, {98, 1}}, 0, 2, 2},
      {"a gap yesterday", {{100, 1}, {98, 1}}, 1, 1, 1},
      {"ended the day before yesterday", {{98, 1}, {97, 1}}, 0, 0, 2},
      {"a longer run long ago", {{100, 1}, {50, 1}, {49, 1}, {48, 1}, {47, 1}}, 1, 1, 4},
      {"a clock set back", {{103, 5}, {100, 1}, {99, 1}}, 1, 2, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ReviewsOn(test.days, 100), test.today);
    EXPECT_EQ(CurrentRun(test.days, 100), test.current);
    EXPECT_EQ(LongestRun(test.days), test.longest);
  }
}

}  // namespace
}  // namespace jadeink::review
