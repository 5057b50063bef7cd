// The built-in high-score table.
#include "records/built_in_table.h"

#include "records/player_name.h"

namespace jadeink::records {

HighScoreTable BuiltInTable() {
  HighScoreTable table;
  FifteenBitGenerator generator;
  for (HighScoreEntry& row : table.Rows) {
    StoreName(row, AnonymousName);
    row.EntryLevel = 1;
    // Next gives 0 to 32767, so each score is 200 to 1199. From state 1 the first draw is
    // (22695478 >> 16) & 32767 = 346, giving 546.
    row.EntryScore = 200 + generator.Next() % 1000;
  }
  return table;
}

}  // namespace jadeink::records
