// The high-score block: the built-in table, the exchange order, and files of every length.
#include "records/high_score_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "records/built_in_table.h"
#include "records/player_name.h"
#include "records/table_check.h"
#include "records/table_fixture.h"
#include "support/test_seed.h"

namespace jadeink::records {
namespace {

using testing::MakeRow;
using testing::MakeTable;
using testing::Scores;
using Scores10 = std::array<std::int32_t, RowCount>;

std::string RowBytes(const HighScoreEntry& row) { return {reinterpret_cast<const char*>(&row), sizeof row}; }

TEST(BuiltInTable, DrawsTheClassicScoresAndSortsThemOnLoad) {
  EXPECT_EQ(Scores(BuiltInTable()), (Scores10{546, 330, 1182, 290, 856, 317, 795, 615, 1148, 326}));

  const HighScoreTable table = LoadTable(std::nullopt);
  EXPECT_EQ(Scores(table), (Scores10{1182, 1148, 856, 795, 615, 546, 330, 326, 317, 290}));
  for (const HighScoreEntry& row : table.Rows) {
    EXPECT_EQ(NameOf(row), AnonymousName);
    EXPECT_EQ(row.EntryLevel, 1);
  }
}

TEST(SortTable, LeavesEqualScoresInTheExchangeOrder) {
  // Rows 0 and 1 tie; the exchange of rows 0 and 2 carries row 0 past row 1.
  HighScoreTable table = MakeTable({{"first", 1}, {"second", 1}, {"third", 2}, {"low", -5}});
  SortTable(table);
  EXPECT_EQ(NameOf(table.Rows[0]), "third");
  EXPECT_EQ(NameOf(table.Rows[1]), "second");
  EXPECT_EQ(NameOf(table.Rows[2]), "first");
  // The zero rows of the empty places outrank a negative score.
  EXPECT_EQ(NameOf(table.Rows[9]), "low");
}

// Every byte of the file random, scores shuffled: each row must come out whole, Unnamed bytes
// and the bytes after the name's zero included, with only byte 12 of its name zeroed.
TEST(LoadTable, MovesWholeRowsAndWritesBackEveryByte) {
  const std::uint32_t seed = jadeink::testing::TestSeed();
  SCOPED_TRACE(jadeink::testing::ReplayLine(seed));
  std::mt19937 random(seed);
  std::string file(TableFileSize, '\0');
  for (char& byte : file) byte = static_cast<char>(random());
  HighScoreTable original = TableFromBytes(file);
  for (int i = 0; i < RowCount; ++i) {
    HighScoreEntry& row = original.Rows[static_cast<std::size_t>(i)];
    row.EntryScore = (i * 7) % RowCount;
    row.PlayerName[NameLimit - 1] = 'x';  // no double-byte character reaches past the cap
  }
  file = TableBytes(original);

  const HighScoreTable loaded = LoadTable(file);
  for (int rank = 0; rank < RowCount; ++rank) {
    // Row i scores 7i mod 10, so score 9 - rank sits in row 7 + 7 rank mod 10.
    HighScoreEntry expected = original.Rows[static_cast<std::size_t>((7 + 7 * rank) % RowCount)];
    ASSERT_EQ(expected.EntryScore, RowCount - 1 - rank);
    expected.PlayerName[NameLimit] = '\0';
    EXPECT_EQ(RowBytes(loaded.Rows[static_cast<std::size_t>(rank)]), RowBytes(expected)) << "rank " << rank;
  }

  // A sorted file with its name limits in place comes back byte for byte.
  EXPECT_EQ(TableBytes(LoadTable(TableBytes(loaded))), TableBytes(loaded));
}

TEST(LoadTable, TakesFilesOfAnyLengthAsTheyAre) {
  const HighScoreEntry ranked = MakeRow({"ranked", 700, 2});
  const std::string oneRow = RowBytes(ranked);
  const HighScoreTable tenRows = MakeTable(
      {{"a", 9}, {"b", 8}, {"c", 7}, {"d", 6}, {"e", 5}, {"f", 4}, {"g", 3}, {"h", 2}, {"i", 1}, {"j", 0}});

  EXPECT_EQ(TableBytes(LoadTable("")), std::string(TableFileSize, '\0'));

  const HighScoreTable shortFile = LoadTable(oneRow);
  EXPECT_EQ(RowBytes(shortFile.Rows[0]), oneRow);
  EXPECT_EQ(TableBytes(shortFile).substr(sizeof(HighScoreEntry)),
            std::string(TableFileSize - oneRow.size(), '\0'));

  // A row cut short keeps what it has: here its name and half of its score.
  const HighScoreTable cutRow = LoadTable(oneRow.substr(0, 18));
  EXPECT_EQ(NameOf(cutRow.Rows[0]), "ranked");
  EXPECT_EQ(cutRow.Rows[0].EntryScore, 700 & 0xFFFF);
  EXPECT_EQ(cutRow.Rows[0].EntryLevel, 0);

  EXPECT_EQ(Scores(LoadTable(TableBytes(tenRows) + oneRow + "tail")), Scores(tenRows));
}

TEST(LoadTable, CapsNamesAndKeepsOddValues) {
  HighScoreTable table;
  std::memcpy(table.Rows[0].PlayerName.data(), "ABCDEFGHIJKLMNOP", NameFieldSize);  // no terminator at all
  table.Rows[0].EntryScore = -20;
  table.Rows[0].EntryLevel = 9;
  table.Rows[1].EntryLevel = -1;

  const HighScoreTable loaded = LoadTable(TableBytes(table));
  EXPECT_EQ(NameOf(loaded.Rows[0]), "");  // the zero row (score 0) now leads
  EXPECT_EQ(loaded.Rows[0].EntryLevel, -1);
  EXPECT_EQ(NameOf(loaded.Rows[9]), "ABCDEFGHIJKL");
  EXPECT_EQ(loaded.Rows[9].EntryScore, -20);
  EXPECT_EQ(loaded.Rows[9].EntryLevel, 9);
  EXPECT_EQ(loaded.Rows[9].PlayerName[13], 'N');  // the bytes after the zero are kept
}

// Cut at byte 12 alone, this name would end in the first half of the character B6 4D, and the table this game
// saves would be taken for a damaged file at the next start.
TEST(LoadTable, NeverCapsANameInsideACharacter) {
  HighScoreTable table;
  std::memcpy(table.Rows[0].PlayerName.data(), "ABCDEFGHIJK\xB6\x4DN", 15);
  ASSERT_FALSE(FindTableProblem(TableBytes(table)));

  const HighScoreTable loaded = LoadTable(TableBytes(table));
  EXPECT_EQ(NameOf(loaded.Rows[0]), "ABCDEFGHIJK");
  EXPECT_FALSE(FindTableProblem(TableBytes(loaded)));
}

}  // namespace
}  // namespace jadeink::records
