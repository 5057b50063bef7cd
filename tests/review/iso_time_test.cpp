// Reading and writing the ISO-8601 times of review logs.
#include "review/iso_time.h"

#include <gtest/gtest.h>

namespace jadeink::review {
namespace {

// Each case names one instant as milliseconds since 1970-01-01 UTC, and an offset is taken off the
// local time: "08:00:00+08:00" less eight hours is 00:00 UTC, so 0. Seconds may be left out, the
// offset may be written as "+0800" or "+08", "Z" may be lowercase, and a comma may stand before
// the fraction. A fraction of .999 just before 1970 gives -1, and .5 gives 500 ms.
TEST(IsoTime, ReadsEveryAcceptedFormAsTheSameMoment) {
  const struct {
    const char* text;
    std::int64_t time;
  } cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"1970-01-01T00:00Z", 0},
      {"1970-01-01 08:00:00+08:00", 0},
      {"1970-01-01T08:00:00+0800", 0},
      {"1970-01-01T08:00+08", 0},
      {"1969-12-31T19:00:00-05:00", 0},
      {"1969-12-31T23:59:59.999z", -1},
      {"2026-03-01T08:00:00.5Z", 1772352000500},
      {"2024-02-29T12:00:00,123456Z", 1709208000123},  // a leap day; digits past the millisecond dropped
      {"9999-12-31T23:59:59.999Z", 253402300799999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIsoTime(c.text), c.time);
  }
}

// ParseIsoTime gives nullopt for a text with no zone, for an impossible date (2026 has no February
// 29, unlike the 2024 leap day read above), for hour 24 or minute or second 60, for short fields,
// for an empty fraction, for surrounding or trailing characters, for a 24-hour offset, for
// one-digit offset parts, for a lowercase 't' and for full-width digits.
TEST(IsoTime, RefusesAnythingElse) {
  for (const char* text : {"",
                           "2026-01-01",
                           "2026-01-01T00:00",
                           "2026-01-01T00:00:00",
                           "2026-02-29T00:00Z",
                           "2026-13-01T00:00Z",
                           "2026-00-10T00:00Z",
                           "2026-04-31T00:00Z",
                           "2026-01-01T24:00Z",
                           "2026-01-01T00:60Z",
                           "2026-01-01T00:00:60Z",
                           "2026-1-01T00:00Z",
                           "26-01-01T00:00Z",
                           "2026-01-01T00:00:00.Z",
                           "2026-01-01T00:00Z ",
                           " 2026-01-01T00:00Z",
                           "2026-01-01T00:00ZZ",
                           "2026-01-01T00:00+24:00",
                           "2026-01-01T00:00+05:7",
                           "2026-01-01T00:00+5",
                           "2026-01-01t00:00Z",
                           "２０２６-01-01T00:00Z"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseIsoTime(text), std::nullopt);
  }
}

// FormatIsoTime writes UTC with exactly three fraction digits and 'Z'. 253402300800000 is one
// millisecond past 9999-12-31T23:59:59.999 (253402300799999 + 1), so the year 10000 is written
// with a sign and six digits.
TEST(IsoTime, WritesUtcToTheMillisecondAndReadsItBack) {
  const struct {
    std::int64_t time;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {-1, "1969-12-31T23:59:59.999Z"},
      {1772352000500, "2026-03-01T08:00:00.500Z"},
      {253402300800000, "+010000-01-01T00:00:00.000Z"},  // a due time a century after 9999
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatIsoTime(c.time), c.text);
    // Only texts with a four-digit year are read back here, so the signed form is never passed to
    // ParseIsoTime.
    if (c.text[0] != '+') {
      EXPECT_EQ(ParseIsoTime(c.text), c.time);
    }
  }
}

}  // namespace
}  // namespace jadeink::review
