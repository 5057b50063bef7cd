// RefillTargets with the due idioms the game is handed: how often they are dealt, which ones, and
// that a game without dealable due idioms deals exactly as one that has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::RecordingHooks;
using testing::SmallTable;

// Large enough that a random record is hardly ever one of the few due ones.
const testing::FixtureTable& LargeTable() {
  static const testing::FixtureTable table(testing::FillerTable(2000));
  return table;
}

// Empties list and pool and refills them: two idioms at the first level.
void RefillEmpty(Game& game, TurnRecord& record) {
  game.State.TargetList.clear();
  game.State.CharacterPool.Count = 0;
  RefillTargets(game, record);
}

TEST(DueDeal, DealsADueIdiomAboutHalfTheTimeAndSpreadsOverAllDue) {
  const std::vector<int> due{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
  RecordingHooks hooks;
  Game game{LargeTable().Table(), hooks, {}};
  game.DueRecords = due;
  game.State.Random.Seed(2026);
  int dealt = 0;
  int dealtDue = 0;
  std::set<int> dueSeen;
  for (int refill = 0; refill < 1000; ++refill) {
    RefillEmpty(game, hooks.Turn);
    for (const TargetEntry& entry : game.State.TargetList) {
      ++dealt;
      if (std::find(due.begin(), due.end(), entry.Record) == due.end()) continue;
      ++dealtDue;
      dueSeen.insert(entry.Record);
    }
  }
  ASSERT_EQ(dealt, 2000);
  EXPECT_GT(dealtDue, 800);
  EXPECT_LT(dealtDue, 1200);
  EXPECT_EQ(dueSeen.size(), due.size());
}

TEST(DueDeal, NeverDealsAListedOrForeignRecordAndEachDueOneOnce) {
  RecordingHooks hooks;
  Game game{LargeTable().Table(), hooks, {}};
  // Record 7 is listed already; duplicates and records outside the table must not matter.
  game.DueRecords = {7, 8, 8, 9, -1, 2000, 9};
  game.State.Random.Seed(11);
  game.State.TargetList.push_back({7, 1});
  for (int refill = 0; refill < 50; ++refill) {
    game.State.CharacterPool.Count = 0;
    RefillTargets(game, hooks.Turn);
  }
  const std::vector<TargetEntry>& listed = game.State.TargetList;
  const auto times = [&listed](int record) {
    return std::count_if(listed.begin(), listed.end(),
                         [record](const TargetEntry& entry) { return entry.Record == record; });
  };
  EXPECT_EQ(listed.size(), 101U);
  EXPECT_EQ(times(7), 1);
  EXPECT_EQ(times(8), 1);
  EXPECT_EQ(times(9), 1);
}

struct NoDueCase {
  std::string name;
  // The due records the game is handed before each deal, given the game as it stands then.
  std::function<std::vector<int>(const Game&)> due;
};

// Shown in the test list and in failures instead of the struct's bytes.
void PrintTo(const NoDueCase& c, std::ostream* out) { *out << c.name; }

class WithoutDueIdioms : public ::testing::TestWithParam<NoDueCase> {};

// Deals a game through NewGame and ten rounds of three beads, handing it `due` before each deal.
void Play(Game& game, const std::function<std::vector<int>(const Game&)>& due) {
  TurnRecord record;
  game.DueRecords = due(game);
  NewGame(game, 4242);
  for (int round = 0; round < 10; ++round) {
    game.DueRecords = due(game);
    SpawnBeads(game, record, 3);
  }
}

TEST_P(WithoutDueIdioms, DealsExactlyAsAGameWithoutDueIdioms) {
  RecordingHooks plainHooks;
  Game plain{SmallTable().Table(), plainHooks, {}};
  Play(plain, [](const Game&) { return std::vector<int>{}; });

  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  Play(game, GetParam().due);

  EXPECT_EQ(game.State.TargetList, plain.State.TargetList);
  EXPECT_EQ(game.State.Board.Chars, plain.State.Board.Chars);
  EXPECT_EQ(game.State.Board.Colours, plain.State.Board.Colours);
  EXPECT_EQ(game.State.Random.State(), plain.State.Random.State());
}

std::vector<int> ListedRecords(const Game& game) {
  std::vector<int> records;
  for (const TargetEntry& entry : game.State.TargetList) records.push_back(entry.Record);
  return records;
}

INSTANTIATE_TEST_SUITE_P(DueLists, WithoutDueIdioms,
                         ::testing::Values(NoDueCase{"OffersNothing",
                                                     [](const Game&) { return std::vector<int>{}; }},
                                           NoDueCase{"OffersOnlyListed", ListedRecords},
                                           NoDueCase{"OffersOnlyForeign",
                                                     [](const Game& game) {
                                                       return std::vector<int>{-3, game.Table.RecordCount()};
                                                     }}),
                         [](const ::testing::TestParamInfo<NoDueCase>& info) { return info.param.name; });

}  // namespace
}  // namespace jadeink::engine
