// The player's local calendar days: the day a stored UTC time falls on, and when a day begins.
#pragma once

#include <cstdint>
#include <string>

namespace jadeink::review {

// Every zone's offset from UTC and every change of its clocks falls on a quarter hour, so all of a
// quarter hour (counted from the epoch) lies on one local day.
inline constexpr std::int64_t QuarterHour = 15 * 60 * 1000;

// Days since 1970-01-01 on the local calendar at the moment `time` (milliseconds since the epoch),
// in the system's zone with its summer time at that moment, so that every review counts for the
// day its player's clock showed.
std::int64_t LocalDay(std::int64_t time);

// The first moment of the local day `day`; where a change of clocks skips its midnight, the first
// moment that day has.
std::int64_t LocalDayStart(std::int64_t day);

// The day as YYYY-MM-DD.
std::string DayText(std::int64_t day);

// 0 for Monday to 6 for Sunday.
int Weekday(std::int64_t day);

}  // namespace jadeink::review
