// How a score enters the high-score table: the rank search, the insertion and the naming.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/high_score_table.h"

namespace jadeink::records {

// The first row whose score is strictly lower: a tie ranks below the older entry. Nothing when
// the score does not rank.
std::optional<int> RankOf(const HighScoreTable& table, std::int32_t score);

// Moves the rows from `row` on down one place (row 9 is dropped) and writes the score, "佚名"
// and the level into `row`; its other bytes stay as they were.
void InsertRow(HighScoreTable& table, int row, std::int32_t score, std::int32_t level);

// Who names a new entry.
class NameEntry {
 public:
  virtual ~NameEntry() = default;
  // Shows the table with the name edit over `row`, preset to "佚名", and returns the edit's GBK
  // text once the player has closed the dialog, however it was closed.
  virtual std::string AskName(int row) = 0;
};

// Names every entry "佚名" without asking: for a program that must end now.
class AnonymousEntry final : public NameEntry {
 public:
  std::string AskName(int row) override;
};

// Enters the score if it ranks, asks for the name and stores it trimmed. True when entered.
bool CheckHighScore(HighScoreTable& table, std::int32_t score, std::int32_t level, NameEntry& names);

}  // namespace jadeink::records
