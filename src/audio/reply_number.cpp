// Reading a status reply of the media device as a number.
#include "audio/reply_number.h"

#include <algorithm>
#include <limits>

namespace jadeink::audio {
namespace {

// Matches the six characters the C library counts as white space in the default locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t ReadReplyNumber(std::string_view reply) {
  constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
  std::size_t at = 0;
  while (at < reply.size() && IsBlank(reply[at])) ++at;
  bool negative = false;
  // A sign with no digits after it still yields 0, since the magnitude stays 0.
  if (at < reply.size() && (reply[at] == '+' || reply[at] == '-')) negative = reply[at++] == '-';
  std::int64_t magnitude = 0;
  // Capping at one past the highest value keeps long digit runs from overflowing, yet lets
  // "-2147483648" reach the lowest value exactly; "-99999999999" caps at 2147483648 and negates to
  // it.
  for (; at < reply.size() && IsDigit(reply[at]); ++at)
    magnitude = std::min<std::int64_t>(magnitude * 10 + (reply[at] - '0'), Highest + 1);
  const std::int64_t value = negative ? -magnitude : magnitude;
  // "+3000000000" is held at 2147483647.
  return static_cast<std::int32_t>(std::clamp(value, Lowest, Highest));
}

}  // namespace jadeink::audio
