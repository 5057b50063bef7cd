// Small high-score tables written row by row for the record tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "records/high_score_table.h"
#include "records/player_name.h"

namespace jadeink::records::testing {

struct RowValues {
  std::string_view Name;
  std::int32_t Score;
  std::int32_t Level = 1;
};

inline HighScoreEntry MakeRow(const RowValues& values) {
  HighScoreEntry row;
  StoreName(row, values.Name);
  row.EntryScore = values.Score;
  row.EntryLevel = values.Level;
  return row;
}

// The given rows from row 0 down; the rest are zero rows.
inline HighScoreTable MakeTable(std::initializer_list<RowValues> rows) {
  HighScoreTable table;
  std::size_t index = 0;
  for (const RowValues& values : rows) table.Rows[index++] = MakeRow(values);
  return table;
}

inline std::array<std::int32_t, RowCount> Scores(const HighScoreTable& table) {
  std::array<std::int32_t, RowCount> scores{};
  for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = table.Rows[i].EntryScore;
  return scores;
}

}  // namespace jadeink::records::testing
