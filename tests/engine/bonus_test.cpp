// UseBonus: which beads and pool characters an entry takes, and when nothing happens.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::Char;
using testing::DrawBoard;
using testing::DrawFullBoard;
using testing::Entry;
using testing::RecordingHooks;
using testing::SmallTable;

class UseBonusTest : public ::testing::Test {
 protected:
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

// 一心一意 in colour 2: the colour-2 一, 一, 心 vanish; 意 comes from the pool's colour-2 entries.
TEST_F(UseBonusTest, TakesBeadsOfTheEntrysColourThenPoolCharacters) {
  // Colour-2 beads sit at cells 0, 5, 10 and 30, and the test expects 0, 5 and 10 to vanish while
  // 30 stays, since the idiom needs only two 一; the colour-5 意 at cell 20 stays as well.
  game.State.Board =
      DrawBoard({{0, "一....一", "2....2"}, {1, ".心", ".2"}, {2, "..意", "..5"}, {3, "...一", "...2"}});
  // The colour-5 意 and the colour-2 心 are expected to survive: 意 may come only from a colour-2
  // entry, and 心 was already found on the board, which leaves pool colours 5, 2, 3.
  for (const auto& [ch, colour] : {std::pair{"意", 5}, {"意", 2}, {"心", 2}, {"一", 3}})
    game.State.CharacterPool.Append(Char(ch), colour);
  // Three characters remain after the bonus, and one more idiom would make seven, more than six,
  // so no refill follows.
  game.State.PoolCapacity = 6;
  // The same idiom is listed twice, and only the chosen entry 0 is expected to go while the later
  // duplicate stays.
  game.State.TargetList = {Entry("一心一意", 2), Entry("安邦定国", 3), Entry("一心一意", 2)};
  game.State.ChainScore = 12;
  hooks.Read(UseBonus(game, 0));
  // The spent bonus is logged before its effect and the vanish animation, and the idiom's
  // explanation and the list update come after them.
  EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"bonus 2", "effect bonus spent stop",
                                                   "animate vanish 0 5 10", "explain 0", "targets"}));
  EXPECT_EQ(CountEmptyCells(game.State.Board), 81 - 2);
  EXPECT_EQ(game.State.Board.Chars[20], Char("意"));
  EXPECT_EQ(game.State.Board.Chars[30], Char("一"));
  const CharacterPool& pool = game.State.CharacterPool;
  ASSERT_EQ(pool.Count, 3) << "no refill at capacity 6 with three left";
  EXPECT_EQ((std::vector<int>{pool.Colours[0], pool.Colours[1], pool.Colours[2]}),
            (std::vector<int>{5, 2, 3}));
  EXPECT_EQ(pool.Chars[1], Char("心"));
  EXPECT_EQ(game.State.TargetList, (std::vector<TargetEntry>{Entry("安邦定国", 3), Entry("一心一意", 2)}));
  EXPECT_EQ(game.State.BonusCount, 2);
  EXPECT_EQ(game.State.ChainScore, 0);
}

TEST_F(UseBonusTest, IdiomFoundNowhereStillSpendsAndShowsItsOwnRecord) {
  game.State.TargetList = {Entry("定国安邦", 1)};
  game.State.NextColour = 3;
  // The refill lists two idioms in colours 3 and 4, so nothing on the board or in the pool has
  // colour 1, and the list holds three entries before the bonus removes one.
  RefillTargets(game, hooks.Turn);
  hooks.Read(UseBonus(game, 0));
  EXPECT_EQ(game.State.BonusCount, 2);
  EXPECT_EQ(hooks.Lines("explain"), std::vector<std::string>{"explain 3"}) << "定国安邦, not 安邦定国";
  EXPECT_EQ(game.State.TargetList.size(), 2U);
}

TEST_F(UseBonusTest, NoBonusOrNoEntryChangesNothing) {
  game.State.TargetList = {Entry("一心一意", 2)};
  // Three ways to do nothing: no bonus left, entry -1, and entry 1, which is past the end of a
  // one-entry list.
  for (const auto& [bonuses, selected] : {std::pair{0, 0}, {3, -1}, {3, 1}}) {
    SCOPED_TRACE(::testing::Message() << bonuses << " bonuses, entry " << selected);
    game.State.BonusCount = bonuses;
    hooks.Read(UseBonus(game, selected));
    EXPECT_TRUE(hooks.Log().empty());
    EXPECT_EQ(game.State.BonusCount, bonuses);
    EXPECT_EQ(game.State.TargetList.size(), 1U);
  }
}

// A bonus that takes the last beads deals 3 or 4 new ones, as a move that clears nothing does,
// so that play goes on; one that leaves a bead deals nothing.
TEST_F(UseBonusTest, EmptyingTheBoardDealsNewBeads) {
  for (const bool strayBead : {false, true}) {
    SCOPED_TRACE(strayBead ? "a bead stays" : "the board empties");
    hooks.Turn.Events.clear();
    hooks.Placed.clear();
    game.State.Board = DrawBoard({{0, strayBead ? "一心一意.口" : "一心一意"}});
    game.State.CharacterPool = {};
    game.State.TargetList = {Entry("一心一意", 1)};
    game.State.BonusCount = 1;
    RefillTargets(game, hooks.Turn);
    // Drops the refill's events so that the log holds only what the bonus reports.
    hooks.Turn.Events.clear();
    hooks.Read(UseBonus(game, 0));
    const std::vector<std::string> effects = hooks.Lines("effect");
    if (strayBead) {
      EXPECT_EQ(effects, std::vector<std::string>{"effect bonus spent stop"});
      EXPECT_TRUE(hooks.Placed.empty());
      // Only the 口 at cell 5 is left, so 80 cells are empty and no new bead is dealt.
      EXPECT_EQ(CountEmptyCells(game.State.Board), 80);
      continue;
    }
    EXPECT_EQ(effects, (std::vector<std::string>{"effect bonus spent stop", "effect appear"}));
    ASSERT_GE(hooks.Placed.size(), 3U);
    ASSERT_LE(hooks.Placed.size(), 4U);
    EXPECT_TRUE(hooks.Lines("animate appear ").size() == 1U);
    EXPECT_EQ(CountEmptyCells(game.State.Board), 81 - static_cast<int>(hooks.Placed.size()));
    EXPECT_EQ(game.State.BonusCount, 0);
    EXPECT_TRUE(game.State.IsConsistent());
  }
}

// After the game ended on a full board, a bonus empties cells and moves work again.
TEST_F(UseBonusTest, OnAFullBoardReopensPlay) {
  // Every cell holds 口 except row 4, where 一心一意 fills columns 2 to 5, so no cell is free when the
  // game ends.
  game.State.Board = DrawFullBoard("口", {{4, "口口一心一意口口口"}});
  game.State.TargetList = {Entry("一心一意", 1)};
  RefillTargets(game, hooks.Turn);
  GameOver(game, hooks.Turn);
  hooks.Read(UseBonus(game, 0));
  // The bonus empties exactly the four idiom cells, and the move from (4, 1) into (4, 2) then goes
  // through.
  EXPECT_EQ(CountEmptyCells(game.State.Board), 4);
  PickUp(game, CellOf(4, 1));
  PreviewPath(game, CellOf(4, 2));
  hooks.Read(CompleteMoveTo(game, CellOf(4, 2)).Record);
  EXPECT_EQ(game.State.Board.Chars[static_cast<std::size_t>(CellOf(4, 2))], Char("口"));
}

}  // namespace
}  // namespace jadeink::engine
