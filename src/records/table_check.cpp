// Checking a high-score file's bytes row by row before they are taken for scores.
#include "records/table_check.h"

#include <algorithm>
#include <cstring>

#include "dictionary/gbk.h"
#include "records/high_score_table.h"

namespace jadeink::records {
namespace {

bool NameIsText(const HighScoreEntry& row) {
  const auto& field = row.PlayerName;
  // The name ends at its first zero byte, or fills the whole field when it has none.
  const auto end = std::find(field.begin(), field.end(), '\0');
  const std::string_view name(field.data(), static_cast<std::size_t>(end - field.begin()));
  return dictionary::GbkToUtf8(name).has_value();
}

std::optional<TableFault> RowFault(const HighScoreEntry& row) {
  // Only levels 0 to 3 are accepted.
  if (row.EntryLevel < 0 || row.EntryLevel > 3) return TableFault::Level;
  if (!NameIsText(row)) return TableFault::Name;
  return std::nullopt;
}

}  // namespace

std::optional<TableProblem> FindTableProblem(std::string_view bytes) {
  constexpr std::size_t RowSize = sizeof(HighScoreEntry);
  // Empty bytes pass as a table of no rows. A length that leaves part of a row, or exceeds
  // TableFileSize, is reported with row -1.
  if (bytes.size() % RowSize != 0 || bytes.size() > TableFileSize) return TableProblem{TableFault::Length};
  for (std::size_t offset = 0; offset < bytes.size(); offset += RowSize) {
    HighScoreEntry row;
    // Each row is copied out rather than cast in place, since the bytes need not be aligned for
    // HighScoreEntry.
    std::memcpy(&row, bytes.data() + offset, RowSize);
    if (const std::optional<TableFault> fault = RowFault(row))
      return TableProblem{*fault, static_cast<int>(offset / RowSize)};
  }
  return std::nullopt;
}

}  // namespace jadeink::records
