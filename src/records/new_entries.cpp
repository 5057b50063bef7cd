// Entering this game's scores again into another copy of the table.
#include "records/new_entries.h"

#include "records/check_high_score.h"
#include "records/player_name.h"

namespace jadeink::records {

NewEntry EntryOf(const HighScoreEntry& row) {
  return {.Score = row.EntryScore, .Level = row.EntryLevel, .Name = std::string(NameOf(row))};
}

void EnterNewEntries(HighScoreTable& table, std::span<const NewEntry> entries) {
  for (const NewEntry& entry : entries) {
    const std::optional<int> row = RankOf(table, entry.Score);
    if (!row) continue;
    InsertRow(table, *row, entry.Score, entry.Level);
    StoreName(table.Rows[static_cast<std::size_t>(*row)], entry.Name);
  }
}

}  // namespace jadeink::records
