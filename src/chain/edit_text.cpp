// Reading the three edits of the chain dialog.
#include "chain/edit_text.h"

#include <algorithm>
#include <limits>

namespace jadeink::chain {
namespace {

// Bytes 0 to 32 are control characters and the space; GBK lead bytes are 0x81 or above, so a
// Chinese character is never trimmed.
bool IsTrimmed(char byte) { return static_cast<unsigned char>(byte) <= 32; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// The first two bytes, with byte 0 low and byte 1 high; a missing byte counts as 0, so "a" (0x61)
// gives 0x0061 and an empty text gives 0.
CharCode StartCharacter(std::string_view gbkText) {
  while (!gbkText.empty() && IsTrimmed(gbkText.front())) gbkText.remove_prefix(1);
  while (!gbkText.empty() && IsTrimmed(gbkText.back())) gbkText.remove_suffix(1);
  const auto byteAt = [&](std::size_t i) -> unsigned {
    return i < gbkText.size() ? static_cast<unsigned char>(gbkText[i]) : 0u;
  };
  return static_cast<CharCode>(byteAt(0) | byteAt(1) << 8);
}

std::int32_t ReadSignedDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // The limit is 2^31; clamping while the digits are read prevents overflow, so "-99999999999"
  // gives INT32_MIN and a long positive run gives INT32_MAX.
  constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), Limit);
  const std::int64_t value = negative ? -magnitude : std::min(magnitude, Limit - 1);
  return static_cast<std::int32_t>(value);
}

}  // namespace jadeink::chain
