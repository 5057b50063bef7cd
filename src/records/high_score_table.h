// The ten best results as one 920-byte block, laid out in memory exactly as in HIGH_SCO.DAT.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jadeink::records {

inline constexpr int RowCount = 10;
inline constexpr std::size_t NameFieldSize = 16;
// Bytes of name text; byte 12 of every name is zero once the table is loaded.
inline constexpr std::size_t NameLimit = 12;

struct HighScoreEntry {
  // GBK text ending in a zero byte; the bytes after the zero mean nothing but are kept.
  std::array<char, NameFieldSize> PlayerName{};
  std::int32_t EntryScore = 0;
  // 1 to 3 in a filled row, 0 in a row never filled; a foreign file may hold anything.
  std::int32_t EntryLevel = 0;
  // Never interpreted: they travel with their row and are written back as they were read.
  std::array<unsigned char, 68> Unnamed{};
};

// Row 0 is the best.
struct HighScoreTable {
  std::array<HighScoreEntry, RowCount> Rows{};
};

static_assert(sizeof(HighScoreEntry) == 92 && offsetof(HighScoreEntry, EntryScore) == 16 &&
              offsetof(HighScoreEntry, EntryLevel) == 20 && offsetof(HighScoreEntry, Unnamed) == 24);
static_assert(sizeof(HighScoreTable) == 920);
static_assert(std::endian::native == std::endian::little, "the file's numbers are little-endian");
inline constexpr std::size_t TableFileSize = sizeof(HighScoreTable);

// The table as the file gives it: its first 920 bytes; a shorter file leaves zero rows behind it.
HighScoreTable TableFromBytes(std::string_view bytes);
std::string TableBytes(const HighScoreTable& table);

// Zeroes byte 12 of every name, so that no name is longer than NameLimit, and the first byte of a
// double-byte character that byte 12 would cut in two.
void CapNames(HighScoreTable& table);
// Highest score first, by the game's exchange procedure: rows with equal scores are never
// exchanged with each other, though a third row may carry them past one another.
void SortTable(HighScoreTable& table);

// The table at start: from the file's bytes, or built in when the file could not be read;
// names capped and rows sorted either way.
HighScoreTable LoadTable(std::optional<std::string_view> fileBytes);

}  // namespace jadeink::records
