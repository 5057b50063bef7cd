// ClearIdioms: scan order, overlaps, list removal, scoring and the bonus every 300 points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/operations.h"
#include "engine/scoring.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::DrawBoard;
using testing::Entry;
using testing::MarkedCells;
using testing::RecordingHooks;
using testing::SmallTable;

// 安邦定国, the first of its two permutations in SmallTable.
constexpr int AnBangDingGuo = 2;

// Fills empty cells from the last one backwards with 口, which no idiom holds, until `occupied`.
Board WithFiller(Board board, int occupied) {
  // Stops at cell 0 or once the occupied count reaches `occupied`; for example, four beads in row
  // 0 and a target of 20 fill cells 80 down to 65.
  for (int cell = CellCount - 1; cell >= 0 && CellCount - CountEmptyCells(board) < occupied; --cell) {
    const auto index = static_cast<std::size_t>(cell);
    // Drawn beads are skipped, so only empty cells are filled toward the target.
    if (board.Chars[index] != 0) continue;
    board.Chars[index] = testing::Char("口");
    board.Colours[index] = 6;
  }
  return board;
}

class ClearIdiomsTest : public ::testing::Test {
 protected:
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

// 一心一意专 fills column 0 from the top, and the idiom starting at row 0 clears cells 0, 9, 18 and 27,
// leaving 专 at cell 36.
TEST_F(ClearIdiomsTest, FiveInAColumnLosesOnlyTheTopFour) {
  game.State.Board = DrawBoard({{0, "一"}, {1, "心"}, {2, "一"}, {3, "意"}, {4, "专"}});
  EXPECT_EQ(ClearIdioms(game, hooks.Turn), 4);
  EXPECT_EQ(hooks.Lines("animate"), std::vector<std::string>{"animate vanish 0 9 18 27"});
  EXPECT_EQ(hooks.Lines("explain"), std::vector<std::string>{"explain 0"});
  EXPECT_EQ(CountEmptyCells(game.State.Board), 80);
  EXPECT_EQ(game.State.Board.Chars[36], testing::Char("专"));
}

TEST_F(ClearIdiomsTest, LineDownFoundFirstKeepsTheCrossingLinesOtherBeads) {
  // Column 4 holds 一心一意 in cells 22, 31, 40 and 49, and row 3 holds 专意心一 in cells 29 to 32,
  // crossing the column at 31; after the column clears, the row's other three beads stay, so 78
  // cells are empty.
  game.State.Board = DrawBoard({{2, "....一"}, {3, "..专意心一"}, {4, "....一"}, {5, "....意"}});
  EXPECT_EQ(ClearIdioms(game, hooks.Turn), 4);
  EXPECT_EQ(MarkedCells(hooks.Passes.at(0)), (std::vector<CellIndex>{22, 31, 40, 49}));
  EXPECT_EQ(CountEmptyCells(game.State.Board), 78);
}

TEST_F(ClearIdiomsTest, TwoIdiomsInOnePassScoreOnce) {
  // Two idioms among 25 beads. The chain of 3 rises to 21 in one step, and the score, which starts
  // at 0, gains the same 21.
  game.State.Board = WithFiller(DrawBoard({{0, "一心一意"}, {8, "画龙点睛"}}), 25);
  game.State.ChainScore = 3;
  EXPECT_EQ(ClearIdioms(game, hooks.Turn), 8);
  EXPECT_EQ(game.State.ChainScore, 3 + 2 + 16);
  EXPECT_EQ(game.State.Score, 21);
  EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"explain 0", "explain 4", "effect vanish stop",
                                                   "animate vanish 0 1 2 3 72 73 74 75"}));
}

// Lines of 一心一意 from (0, 3) in some of the four directions: the first direction in scan order
// (down, right, down and right, down and left) wins the shared first bead.
TEST(ClearIdioms, AtOneFirstCellTheDirectionsWinInScanOrder) {
  // The cells after (0, 3) going down, right, down-right and down-left. For each winner, only the
  // directions from the winner onward are filled, so the winner is the earliest complete line in
  // scan order.
  const std::vector<CellIndex> lineCells[] = {
      {CellOf(1, 3), CellOf(2, 3), CellOf(3, 3)},
      {CellOf(0, 4), CellOf(0, 5), CellOf(0, 6)},
      {CellOf(1, 4), CellOf(2, 5), CellOf(3, 6)},
      {CellOf(1, 2), CellOf(2, 1), CellOf(3, 0)},
  };
  for (int winner = 0; winner < 4; ++winner) {
    SCOPED_TRACE(::testing::Message() << "first direction " << winner);
    RecordingHooks hooks;
    Game game{SmallTable().Table(), hooks, {}};
    Board& board = game.State.Board;
    board.Chars[3] = testing::Char("一");
    board.Colours[3] = 1;
    for (int direction = winner; direction < 4; ++direction)
      for (int i = 0; i < 3; ++i) {
        const auto cell = static_cast<std::size_t>(lineCells[direction][static_cast<std::size_t>(i)]);
        // Each of these characters takes three bytes in UTF-8, so substr picks out the i-th one.
        board.Chars[cell] = testing::Char(std::string("心一意").substr(3 * static_cast<std::size_t>(i), 3));
        board.Colours[cell] = 1;
      }
    EXPECT_EQ(ClearIdioms(game, hooks.Turn), 4);
    std::vector<CellIndex> expected = lineCells[winner];
    expected.push_back(3);
    std::sort(expected.begin(), expected.end());
    // Only the winner's three cells and cell 3 are marked; for example, winner 2 gives cells 3,
    // 13, 23 and 33.
    EXPECT_EQ(MarkedCells(hooks.Passes.at(0)), expected);
  }
}

TEST_F(ClearIdiomsTest, PermutationFindsTheFirstRecordAndEmptiesEveryListedPermutation) {
  // 定国安邦 on the board is reported as 安邦定国, the first record with its characters, and every list
  // entry in either order is removed, whatever its colour.
  game.State.Board = DrawBoard({{0, "定国安邦"}});
  game.State.TargetList = {Entry("安邦定国", 1), Entry("画龙点睛", 2), Entry("定国安邦", 3),
                           Entry("定国安邦", 4)};
  EXPECT_EQ(ClearIdioms(game, hooks.Turn), 4);
  EXPECT_EQ(hooks.Lines("explain"), std::vector<std::string>{"explain " + std::to_string(AnBangDingGuo)});
  EXPECT_EQ(game.State.TargetList, std::vector<TargetEntry>{Entry("画龙点睛", 2)});
}

TEST_F(ClearIdiomsTest, PassFindingNothingResetsTheChainSilently) {
  // Row 0 has a gap and row 1 has only three characters, so nothing clears, yet one pass is
  // recorded and the chain drops from 40 to 0 with nothing logged.
  game.State.Board = DrawBoard({{0, "一心一.意"}, {1, "画龙点"}});
  game.State.ChainScore = 40;
  EXPECT_EQ(ClearIdioms(game, hooks.Turn), 0);
  EXPECT_EQ(game.State.ChainScore, 0);
  EXPECT_TRUE(hooks.Log().empty());
  EXPECT_EQ(hooks.Passes.size(), 1U);
}

TEST(ClearingScore, ExtendedPrecisionCases) {
  struct Case {
    int chain, base, level, expected;
  };
  // 25 × 1.24 falls just short of 31, so chain 0 gives 30. At chain 4066 the sum lies close enough
  // to 4097 that the extended-precision addition rounds it up to 4097.
  for (const Case& c : {Case{0, 25, 2, 30}, Case{10, 25, 2, 40}, Case{4066, 25, 2, 4097}, Case{0, 11, 3, 16},
                        Case{7, 11, 3, 23}, Case{0, 10, 1, 10}, Case{10, 9, 1, 19}, Case{0, 24, 2, 29}}) {
    SCOPED_TRACE(::testing::Message() << c.chain << " + " << c.base << " at level " << c.level);
    EXPECT_EQ(ClearingScore(c.chain, c.base, c.level), c.expected);
  }
}

// The rule as the game formed it before it was written in integers: x87 extended precision.
std::int64_t ExtendedPrecisionScore(std::int32_t chain, std::int32_t base, int level) {
  // Indexed by level minus one, so levels run from 1 to 3.
  static constexpr double Factors[] = {1.0, 1.24, 1.5};
  // The factor is a double widened to long double, so 1.24 keeps its double rounding, and 25 ×
  // 1.24 lands just below 31.
  const long double product = static_cast<long double>(base) * static_cast<long double>(Factors[level - 1]);
  // Adds in extended precision, then truncates toward zero.
  return static_cast<std::int64_t>(static_cast<long double>(chain) + product);
}

// Every level, every base a clearing can have, and chains that put the sum in every binade up to
// the int32 limit, on both sides of each power of two: within one binade the old rounding treats
// every chain alike, so this covers the whole reachable range.
TEST(ClearingScore, EqualsTheExtendedPrecisionRuleOverTheWholeRange) {
  // Where long double has a significand of another width, the reference rounds differently and the
  // comparison would mean nothing.
  if (std::numeric_limits<long double>::digits != 64)
    GTEST_SKIP() << "long double is not the x87 format here";
  std::vector<std::int64_t> chains;
  for (std::int64_t chain = 0; chain < 8192; ++chain) chains.push_back(chain);
  // A sum can cross a power of two only for chains within the largest product below that power.
  // Since 2 × MaxClearingBase exceeds 1.5 × MaxClearingBase, each window holds every such chain on
  // both sides.
  for (int power = 13; power <= 31; ++power)
    for (std::int64_t chain = (std::int64_t{1} << power) - 2 * MaxClearingBase;
         chain < (std::int64_t{1} << power) + 2 * MaxClearingBase; ++chain)
      chains.push_back(chain);
  constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
  for (int level = 1; level <= 3; ++level)
    for (std::int32_t base = 0; base <= MaxClearingBase; ++base)
      for (const std::int64_t chain : chains) {
        // The window around 2^31 runs past the int32 range, and its upper half is dropped.
        if (chain > Largest) continue;
        const auto chain32 = static_cast<std::int32_t>(chain);
        const std::int64_t expected = ExtendedPrecisionScore(chain32, base, level);
        // ClearingScore is expected to cap at the int32 maximum wherever the reference sum goes
        // above it.
        ASSERT_EQ(ClearingScore(chain32, base, level), std::min(expected, Largest))
            << chain << " + " << base << " at level " << level;
      }
}

TEST_F(ClearIdiomsTest, ConsecutiveClearingsBuildOnTheChain) {
  game.State.Board = WithFiller(DrawBoard({{0, "一心一意"}}), 20);
  ClearIdioms(game, hooks.Turn);
  EXPECT_EQ(game.State.Score, 10);
  for (int column = 0; column < 4; ++column) {
    // Cells 77 to 80 already hold filler 口, so writing 画龙点睛 there keeps 16 beads on the board and
    // leaves colour 6 in place.
    const auto cell = static_cast<std::size_t>(CellOf(8, 5 + column));
    game.State.Board.Chars[cell] =
        testing::Char(std::string("画龙点睛").substr(3 * static_cast<std::size_t>(column), 3));
  }
  ASSERT_EQ(CountEmptyCells(game.State.Board), 81 - 16);
  ClearIdioms(game, hooks.Turn);
  // The chain keeps the first clearing's 10 and adds 9 from the second, matching the table's case
  // of 10 + 9 at level 1.
  EXPECT_EQ(game.State.ChainScore, 19);
  EXPECT_EQ(game.State.Score, 29);
}

TEST_F(ClearIdiomsTest, LevelThreeWithThirtyFiveBeads) {
  SetLevel(game.State, 3);
  game.State.Board = WithFiller(DrawBoard({{0, "一心一意"}}), 35);
  ClearIdioms(game, hooks.Turn);
  // 11 × 1.5 is 16.5, truncated to 16, as in the table's level-3 case.
  EXPECT_EQ(game.State.Score, 16);
}

TEST_F(ClearIdiomsTest, ReachingThreeHundredEarnsOneBonusAfterTheVanish) {
  game.State.Board = WithFiller(DrawBoard({{0, "一心一意"}}), 70);
  game.State.Score = 290;
  // 290 + 15 crosses 300, so the bonus count goes from 3 to 4 and the mark to 300, logged after
  // the vanish animation.
  ClearIdioms(game, hooks.Turn);
  EXPECT_EQ(game.State.Score, 305);
  EXPECT_EQ(game.State.BonusCount, 4);
  EXPECT_EQ(game.State.BonusMark, 300);
  EXPECT_EQ(hooks.Log(),
            (std::vector<std::string>{"explain 0", "effect vanish stop", "animate vanish 0 1 2 3", "bonus 4",
                                      "effect bonus earned"}));
}

// A clearing of 10 from each score: a bonus from exactly 300 points on, at most one per clearing.
TEST(ClearIdioms, BonusFromExactlyThreeHundredAndAtMostOnePerClearing) {
  struct Case {
    int scoreBefore, bonusCount, bonusMark;
  };
  // 289 ends at 299 with no bonus; 290 ends at exactly 300 and earns one; 650 ends at 660 and
  // still earns only one, with the mark moving only to 300.
  for (const Case& c : {Case{289, 3, 0}, Case{290, 4, 300}, Case{650, 4, 300}}) {
    SCOPED_TRACE(c.scoreBefore);
    RecordingHooks hooks;
    Game game{SmallTable().Table(), hooks, {}};
    game.State.Board = WithFiller(DrawBoard({{0, "一心一意"}}), 20);
    game.State.Score = c.scoreBefore;
    ClearIdioms(game, hooks.Turn);
    EXPECT_EQ(game.State.Score, c.scoreBefore + 10);
    EXPECT_EQ(game.State.BonusCount, c.bonusCount);
    EXPECT_EQ(game.State.BonusMark, c.bonusMark);
  }
}

}  // namespace
}  // namespace jadeink::engine
