// Entering a score: where it ranks, how the rows move, and the name that ends up stored.
#include "records/check_high_score.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/player_name.h"
#include "records/table_fixture.h"

namespace jadeink::records {
namespace {

using testing::MakeTable;
using testing::Scores;
using Scores10 = std::array<std::int32_t, RowCount>;

// Ten rows in falling order with no ties. Row 3 scores 500 and row 9 scores 100, the two edges the
// tests below aim at.
HighScoreTable FullTable() {
  return MakeTable({{"r0", 900},
                    {"r1", 800},
                    {"r2", 700},
                    {"r3", 500},
                    {"r4", 400},
                    {"r5", 300},
                    {"r6", 200},
                    {"r7", 150},
                    {"r8", 120},
                    {"r9", 100}});
}

// An equal score ranks below the row it ties, so 900 goes to row 1 and 500 to row 4. A score equal
// to the last row, 100, does not rank at all.
TEST(RankOf, FindsTheFirstStrictlyLowerRow) {
  struct Case {
    std::int32_t Score;
    std::optional<int> Row;
  };
  const HighScoreTable table = FullTable();
  for (const Case& c :
       std::vector<Case>{{901, 0}, {900, 1}, {501, 3}, {500, 4}, {101, 9}, {100, {}}, {-3, {}}}) {
    SCOPED_TRACE(c.Score);
    EXPECT_EQ(RankOf(table, c.Score), c.Row);
  }
  // An empty table's rows all score 0. So 0 does not rank, but 1 takes row 0.
  EXPECT_EQ(RankOf(HighScoreTable{}, 0), std::nullopt);
  EXPECT_EQ(RankOf(HighScoreTable{}, 1), 0);
}

// A name prompt that records every row it is asked about and always answers with the same text.
class ScriptedNames : public NameEntry {
 public:
  explicit ScriptedNames(std::string typed) : typed_(std::move(typed)) {}
  std::string AskName(int row) override {
    askedRows.push_back(row);
    return typed_;
  }
  std::vector<int> askedRows;

 private:
  std::string typed_;
};

TEST(CheckHighScore, InsertsBelowAnEqualScoreAndMovesWholeRowsDown) {
  HighScoreTable table = FullTable();
  // Each row's Unnamed bytes hold its index, so the test can follow rows as they move.
  for (std::size_t i = 0; i < table.Rows.size(); ++i)
    table.Rows[i].Unnamed.fill(static_cast<unsigned char>(i));
  std::memcpy(table.Rows[4].PlayerName.data() + 6, "old", 4);  // behind the zero of "r4"
  ScriptedNames names("Li");

  // Score 500 at level 3 ties row 3 and so lands at row 4. Former rows 4 to 8 shift to 5 to 9, and
  // the row scoring 100 falls off the end.
  ASSERT_TRUE(CheckHighScore(table, 500, 3, names));

  EXPECT_EQ(names.askedRows, std::vector<int>{4});
  EXPECT_EQ(Scores(table), (Scores10{900, 800, 700, 500, 500, 400, 300, 200, 150, 120}));
  const HighScoreEntry& entry = table.Rows[4];
  EXPECT_EQ(NameOf(entry), "Li");
  EXPECT_EQ(entry.EntryLevel, 3);
  // The new entry reuses the old row's bytes: its Unnamed part and what lies past the new name.
  EXPECT_EQ(entry.Unnamed[0], 4);
  EXPECT_EQ(std::string_view(entry.PlayerName.data() + 6), "old");
  // Each shifted row arrives whole, with its name and its Unnamed bytes from the row above.
  for (std::size_t i = 5; i < RowCount; ++i) {
    EXPECT_EQ(NameOf(table.Rows[i]), "r" + std::to_string(i - 1));
    EXPECT_EQ(table.Rows[i].Unnamed[0], i - 1);
  }
}

TEST(CheckHighScore, StoresTheTypedNameTrimmedAndCut) {
  struct Case {
    std::string Typed;
    std::string Stored;
  };
  const std::vector<Case> cases{
      {std::string(AnonymousName), std::string(AnonymousName)},  // closed without typing
      {"", ""},                                                  // erased
      {" \t Wang Wu \r\n", "Wang Wu"},
      // Seven Chinese characters: the seventh would need bytes 13 and 14.
      {"\xCD\xF5\xCE\xE5\xCD\xF5\xCE\xE5\xCD\xF5\xCE\xE5\xCD\xF5",
       "\xCD\xF5\xCE\xE5\xCD\xF5\xCE\xE5\xCD\xF5\xCE\xE5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Score 1000 beats every row, so the typed name always lands in row 0.
    HighScoreTable table = FullTable();
    ScriptedNames names(c.Typed);
    ASSERT_TRUE(CheckHighScore(table, 1000, 1, names));
    EXPECT_EQ(NameOf(table.Rows[0]), c.Stored);
  }
}

TEST(CheckHighScore, LeavesTheTableAloneWhenTheScoreDoesNotRank) {
  HighScoreTable table = FullTable();
  // The raw bytes are compared, so any write to the table fails the test, even one that changes no
  // score.
  const std::string before = TableBytes(table);
  ScriptedNames names("never asked");
  // 100 only ties the last row, so it does not rank and the prompt is never used.
  EXPECT_FALSE(CheckHighScore(table, 100, 1, names));
  EXPECT_TRUE(names.askedRows.empty());
  EXPECT_EQ(TableBytes(table), before);
}

TEST(CheckHighScore, AnonymousEntryNamesWithoutAsking) {
  HighScoreTable table = FullTable();
  AnonymousEntry anonymous;
  // 160 falls below 200 and above 150, which is row 7. AnonymousEntry fills in the fixed name
  // without prompting.
  ASSERT_TRUE(CheckHighScore(table, 160, 2, anonymous));
  EXPECT_EQ(NameOf(table.Rows[7]), AnonymousName);
  EXPECT_EQ(table.Rows[7].EntryScore, 160);
}

}  // namespace
}  // namespace jadeink::records
