// Entering a score into the high-score table.
#include "records/check_high_score.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "records/player_name.h"

namespace jadeink::records {

std::optional<int> RankOf(const HighScoreTable& table, std::int32_t score) {
  const auto& rows = table.Rows;
  // This relies on rows being sorted highest first. Equal scores are passed over, so with 900,
  // 800, 800, 700 a score of 800 gets row 3.
  const auto lower = std::find_if(rows.begin(), rows.end(),
                                  [score](const HighScoreEntry& row) { return row.EntryScore < score; });
  // A score no higher than any of the ten rows does not rank.
  if (lower == rows.end()) return std::nullopt;
  return static_cast<int>(std::distance(rows.begin(), lower));
}

void InsertRow(HighScoreTable& table, int row, std::int32_t score, std::int32_t level) {
  assert(row >= 0 && row < RowCount);
  auto& rows = table.Rows;
  // Rows row to 8 move down one place and the old row 9 is overwritten. copy_backward copies the
  // overlapping range from its end, so no row is lost before it is moved.
  std::copy_backward(rows.begin() + row, rows.end() - 1, rows.end());
  HighScoreEntry& entry = rows[static_cast<std::size_t>(row)];
  entry.EntryScore = score;
  StoreName(entry, AnonymousName);
  entry.EntryLevel = level;
}

// The row is ignored; every entry gets the anonymous name.
std::string AnonymousEntry::AskName(int /*row*/) { return std::string(AnonymousName); }

bool CheckHighScore(HighScoreTable& table, std::int32_t score, std::int32_t level, NameEntry& names) {
  const std::optional<int> row = RankOf(table, score);
  if (!row) return false;
  // The row is inserted with the placeholder name before asking, so a dialog shows the new row
  // already in place.
  InsertRow(table, *row, score, level);
  const std::string typed = names.AskName(*row);
  StoreName(table.Rows[static_cast<std::size_t>(*row)], TrimName(typed));
  return true;
}

}  // namespace jadeink::records
