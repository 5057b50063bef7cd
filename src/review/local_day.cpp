// Local days through the C library's zone (TZ), which Qt's local time reads too.
#include "review/local_day.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace jadeink::review {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Whole seconds towards the past, so that a time before 1970 keeps its own second.
std::time_t Seconds(std::int64_t time) {
  return static_cast<std::time_t>(time >= 0 ? time / 1000 : -((-time + 999) / 1000));
}

}  // namespace

std::int64_t LocalDay(std::int64_t time) {
  const std::time_t seconds = Seconds(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  const year_month_day date{std::chrono::year(local.tm_year + 1900),
                            std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                            std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return sys_days(date).time_since_epoch().count();
}

std::int64_t LocalDayStart(std::int64_t day) {
  const year_month_day date{sys_days(days(day))};
  std::tm midnight{};
  midnight.tm_year = static_cast<int>(date.year()) - 1900;
  midnight.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  midnight.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  midnight.tm_isdst = -1;  // whichever the zone has at that moment
  const std::int64_t start = static_cast<std::int64_t>(std::mktime(&midnight)) * 1000;
  // A skipped midnight comes back as a moment of the day before in some zones' rules.
  return LocalDay(start) < day ? start + 3'600'000 : start;
}

std::string DayText(std::int64_t day) {
  const year_month_day date{sys_days(days(day))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

int Weekday(std::int64_t day) {
  return static_cast<int>(std::chrono::weekday(sys_days(days(day))).iso_encoding()) - 1;
}

}  // namespace jadeink::review
