// Entering one game's scores again into a table that another game has saved meanwhile.
#include "records/new_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/check_high_score.h"
#include "records/player_name.h"
#include "records/table_fixture.h"

namespace jadeink::records {
namespace {

using testing::MakeTable;
using testing::Scores;

class Named : public NameEntry {
 public:
  explicit Named(std::string name) : name_(std::move(name)) {}
  std::string AskName(int /*row*/) override { return name_; }

 private:
  std::string name_;
};

// Both games start from the same file; the one that saves second enters its scores into the
// other's table, and nobody's entry is lost.
TEST(EnterNewEntries, JoinsTheEntriesOfTwoGamesByTheRankingRule) {
  const HighScoreTable start = MakeTable({{"a", 900}, {"b", 500}, {"c", 300}, {"d", 100}});
  HighScoreTable first = start;
  Named zhao("Zhao");
  ASSERT_TRUE(CheckHighScore(first, 500, 2, zhao));  // below the older 500

  HighScoreTable second = start;
  std::vector<NewEntry> entries;
  for (const NewEntry& typed : {NewEntry{700, 3, "Qian"}, NewEntry{500, 3, "Sun"}}) {
    const int row = *RankOf(second, typed.Score);
    Named name(typed.Name);
    ASSERT_TRUE(CheckHighScore(second, typed.Score, typed.Level, name));
    entries.push_back(EntryOf(second.Rows[static_cast<std::size_t>(row)]));
  }

  EnterNewEntries(first, entries);
  EXPECT_EQ(Scores(first), (std::array<std::int32_t, RowCount>{900, 700, 500, 500, 500, 300, 100}));
  const std::vector<std::string_view> names{NameOf(first.Rows[1]), NameOf(first.Rows[2]),
                                            NameOf(first.Rows[3]), NameOf(first.Rows[4])};
  EXPECT_EQ(names, (std::vector<std::string_view>{"Qian", "b", "Zhao", "Sun"}));
  EXPECT_EQ(first.Rows[4].EntryLevel, 3);
}

TEST(EnterNewEntries, LeavesOutAScoreThatNoLongerRanks) {
  HighScoreTable full;
  for (HighScoreEntry& row : full.Rows) row.EntryScore = 1000;
  const HighScoreTable before = full;
  const std::vector<NewEntry> entries{{1000, 1, "tie"}, {5, 1, "low"}};
  EnterNewEntries(full, entries);
  EXPECT_EQ(TableBytes(full), TableBytes(before));
}

}  // namespace
}  // namespace jadeink::records
