// Formatting and decoding the rows of the high-score dialog.
#include "records/row_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "dictionary/gbk.h"
#include "records/player_name.h"

namespace jadeink::records {
namespace {

// A line feed or another control byte would break the row's label or shift its columns. No byte
// of a double-byte GBK character is that low, so no character is split.
std::string ShownName(std::string_view name) {
  std::string shown(name);
  for (char& byte : shown) {
    if (static_cast<unsigned char>(byte) < 32 || byte == '\x7F') byte = ' ';
  }
  return shown;
}

}  // namespace

std::string_view LevelText(std::int32_t level) {
  static constexpr std::array<std::string_view, 4> Texts{"", "\xB5\xCD", "\xD6\xD0", "\xB8\xDF"};
  return level >= 0 && level < static_cast<std::int32_t>(Texts.size())
             ? Texts[static_cast<std::size_t>(level)]
             : std::string_view{};
}

std::string RowText(const HighScoreEntry& row) { return RowText(row, LevelText(row.EntryLevel)); }

std::string RowText(const HighScoreEntry& row, std::string_view levelText) {
  const std::string name = ShownName(NameOf(row));
  const std::string level(levelText);
  // 16 name bytes, an 11-byte number, a 2-byte level and their padding fit well within this.
  std::array<char, 64> text{};
  const int length =
      std::snprintf(text.data(), text.size(), "%-13s%-6d%6s", name.c_str(), row.EntryScore, level.c_str());
  return {text.data(), static_cast<std::size_t>(length)};
}

std::string DisplayText(std::string_view gbk) {
  if (auto whole = dictionary::GbkToUtf8(gbk)) return *whole;
  std::string shown;
  while (!gbk.empty()) {
    const auto length = std::min<std::size_t>(
        gbk.size(),
        static_cast<std::size_t>(dictionary::GbkCharLength(static_cast<unsigned char>(gbk.front()))));
    const auto character = dictionary::GbkToUtf8(gbk.substr(0, length));
    shown += character ? *character : std::string(length, '?');
    gbk.remove_prefix(length);
  }
  return shown;
}

}  // namespace jadeink::records
