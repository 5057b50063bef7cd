// Reading, writing, capping and ordering the high-score block.
#include "records/high_score_table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "records/built_in_table.h"
#include "records/player_name.h"

namespace jadeink::records {

HighScoreTable TableFromBytes(std::string_view bytes) {
  HighScoreTable table;
  std::memcpy(&table, bytes.data(), std::min(bytes.size(), TableFileSize));
  return table;
}

std::string TableBytes(const HighScoreTable& table) {
  std::string bytes(TableFileSize, '\0');
  std::memcpy(bytes.data(), &table, TableFileSize);
  return bytes;
}

void CapNames(HighScoreTable& table) {
  for (HighScoreEntry& row : table.Rows) {
    const bool cut = NameOf(row).size() > NameLimit;
    row.PlayerName[NameLimit] = '\0';
    // A cut through a double-byte character would leave a name that is no longer GBK text, and
    // the next start would take the file this game saves for a damaged one. Names the cap does
    // not cut stay byte for byte, whatever they hold.
    if (cut) row.PlayerName[FittingLength(NameOf(row))] = '\0';
  }
}

void SortTable(HighScoreTable& table) {
  auto& rows = table.Rows;
  for (std::size_t p = 0; p + 1 < rows.size(); ++p) {
    for (std::size_t q = p; q < rows.size(); ++q) {
      if (rows[q].EntryScore > rows[p].EntryScore) std::swap(rows[q], rows[p]);
    }
  }
}

HighScoreTable LoadTable(std::optional<std::string_view> fileBytes) {
  HighScoreTable table = fileBytes ? TableFromBytes(*fileBytes) : BuiltInTable();
  CapNames(table);
  SortTable(table);
  return table;
}

}  // namespace jadeink::records
