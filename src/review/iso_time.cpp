// Reading and writing ISO-8601 times with the proleptic Gregorian calendar of std::chrono.
#include "review/iso_time.h"

#include <chrono>
#include <cstdio>

namespace jadeink::review {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;

// Reads the text from left to right; every read fails once one has failed.
class Reader {
 public:
  // A failure sticks: Peek then gives '\0', so every later Take, Digits or Milliseconds fails too.
  explicit Reader(std::string_view text) : text_(text) {}

  // Exactly `count` decimal digits.
  int Digits(std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Fail returns 0, so a caller still gets a number, and the failure surfaces at Done.
      if (!IsDigit(Peek())) return Fail();
      value = value * 10 + (text_[position_++] - '0');
    }
    return value;
  }

  bool Take(char c) {
    if (Peek() != c) return false;
    ++position_;
    return true;
  }

  void Expect(char c) {
    if (!Take(c)) Fail();
  }

  // A fraction of a second after the '.', as whole milliseconds.
  int Milliseconds() {
    int value = 0;
    // Each digit weighs a tenth of the one before: ".5" gives 500 and ".123" gives 123. In ".1239"
    // the scale has reached 0, so the fourth digit adds nothing.
    int scale = 100;
    if (!IsDigit(Peek())) return Fail();
    while (IsDigit(Peek())) {
      value += scale * (text_[position_++] - '0');
      scale /= 10;
    }
    return value;
  }

  char Peek() const { return ok_ && position_ < text_.size() ? text_[position_] : '\0'; }
  bool Done() const { return ok_ && position_ == text_.size(); }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  int Fail() {
    ok_ = false;
    return 0;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// The zone's offset east of UTC in minutes; nothing when there is none or it is malformed.
std::optional<int> ZoneOffset(Reader& reader) {
  if (reader.Take('Z') || reader.Take('z')) return 0;
  // The sign is looked at before it is taken, since Take consumes it.
  const char sign = reader.Peek();
  if (!reader.Take('+') && !reader.Take('-')) return std::nullopt;
  const int hours = reader.Digits(2);
  int minutes = 0;
  // "+08:00" and "+0800" both give 480 minutes. "+08" at the end of the text leaves the minutes at
  // 0.
  if (reader.Take(':'))
    minutes = reader.Digits(2);
  else if (reader.Peek() != '\0')
    minutes = reader.Digits(2);
  if (hours > 23 || minutes > 59) return std::nullopt;
  return (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
}

}  // namespace

std::optional<std::int64_t> ParseIsoTime(std::string_view text) {
  Reader reader(text);
  const int year = reader.Digits(4);
  reader.Expect('-');
  const int month = reader.Digits(2);
  reader.Expect('-');
  const int day = reader.Digits(2);
  if (!reader.Take('T') && !reader.Take(' ')) return std::nullopt;
  const int hour = reader.Digits(2);
  reader.Expect(':');
  const int minute = reader.Digits(2);
  int second = 0;
  int millisecond = 0;
  if (reader.Take(':')) {
    second = reader.Digits(2);
    if (reader.Take('.') || reader.Take(',')) millisecond = reader.Milliseconds();
  }
  const std::optional<int> offset = ZoneOffset(reader);
  // Done is false after any failed read or leftover text, so a malformed date or time is rejected
  // here as well.
  if (!offset || !reader.Done()) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // date.ok rejects days such as February 30, and a leap second of 60 is refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                     std::chrono::seconds(second) + milliseconds(millisecond);
  // The offset lies east of UTC, so it is subtracted: 10:00+08:00 becomes 02:00 UTC.
  return (local - std::chrono::minutes(*offset)).time_since_epoch() / milliseconds(1);
}

std::string FormatIsoTime(std::int64_t time) {
  const milliseconds sinceEpoch(time);
  // floor, not truncation, puts a negative time on the day before. For -1 that is day -1 with
  // 86399999 ms left, printed 23:59:59.999.
  const auto day = std::chrono::floor<days>(std::chrono::sys_time<milliseconds>(sinceEpoch));
  const std::chrono::year_month_day date(day);
  const std::int64_t withinDay = (sinceEpoch - day.time_since_epoch()).count();
  const int year = static_cast<int>(date.year());
  char text[40];
  // A year outside 0 to 9999 gets a sign and six digits, such as +010000.
  std::snprintf(text, sizeof text, year >= 0 && year <= 9999 ? "%04d" : "%+07d", year);
  std::string result = text;
  std::snprintf(text, sizeof text, "-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(withinDay / 3'600'000),
                static_cast<int>(withinDay / 60'000 % 60), static_cast<int>(withinDay / 1000 % 60),
                static_cast<int>(withinDay % 1000));
  return result + text;
}

}  // namespace jadeink::review
