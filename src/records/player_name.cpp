// Reading, trimming, cutting and storing player names.
#include "records/player_name.h"

#include <algorithm>
#include <cstring>

#include "dictionary/gbk.h"

namespace jadeink::records {
namespace {

bool IsBlank(char byte) { return static_cast<unsigned char>(byte) <= 32; }

}  // namespace

// strnlen stops at NameFieldSize, so a field without a zero byte yields the whole field and no
// read goes past it.
std::string_view NameOf(const HighScoreEntry& row) {
  const char* name = row.PlayerName.data();
  return {name, strnlen(name, NameFieldSize)};
}

std::string_view TrimName(std::string_view gbk) {
  while (!gbk.empty() && IsBlank(gbk.front())) gbk.remove_prefix(1);
  while (!gbk.empty() && IsBlank(gbk.back())) gbk.remove_suffix(1);
  return gbk;
}

// Steps one character at a time by its lead byte's length, stopping before a character that would
// pass the limit or the text's end. For "ab" then a double-byte character with limit 3: lengths 1,
// 2, then 4 exceeds 3, so 2; a lone lead byte at the end is dropped.
std::size_t FittingLength(std::string_view gbk, std::size_t limit) {
  std::size_t length = 0;
  while (length < gbk.size()) {
    const auto next =
        length + static_cast<std::size_t>(dictionary::GbkCharLength(static_cast<unsigned char>(gbk[length])));
    if (next > std::min(limit, gbk.size())) break;
    length = next;
  }
  return length;
}

void StoreName(HighScoreEntry& row, std::string_view gbk) {
  const std::size_t length = FittingLength(gbk);
  std::memcpy(row.PlayerName.data(), gbk.data(), length);
  // The length is at most NameLimit, which stays below the field's size, so the zero fits.
  row.PlayerName[length] = '\0';
}

}  // namespace jadeink::records
