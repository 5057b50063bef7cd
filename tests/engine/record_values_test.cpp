// What a turn's record holds for the animations: the beads themselves, as they stood when they left
// or as they were dealt, so that a view draws them whatever the Board holds by the time it draws.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::Char;
using testing::DrawBoard;
using testing::Entry;
using testing::RecordingHooks;
using testing::SmallTable;

// Every test gets a fresh Game on SmallTable, with hooks that collect the turn's events.
class RecordValuesTest : public ::testing::Test {
 protected:
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

TEST_F(RecordValuesTest, MoveAndClearedLineHandOverTheirBeadsAsTheyStoodBeforeLeaving) {
  // Row 0 holds 一心一 in colours 1 to 3 at cells 0 to 2. Row 2 holds 意 in colour 4 at cell 21
  // (2·9+3). Moving 21 to 3 completes 一心一意 along row 0.
  game.State.Board = DrawBoard({{0, "一心一", "123"}, {2, "...意", "...4"}});
  PickUp(game, 21);
  PreviewPath(game, 3);
  const Path path = game.State.MovePath;
  hooks.Read(CompleteMoveTo(game, 3).Record);
  EXPECT_EQ(hooks.Moved(), (std::vector<Bead>{{Char("意"), 4}}));
  ASSERT_EQ(hooks.Animated().size(), 1U);
  // The vanish event carries all four beads with their characters and colours, including the moved
  // 意 at its new cell 3, even though the board is empty by the time the test reads them.
  EXPECT_EQ(
      hooks.Animated()[0],
      (CellBeads{{0, {Char("一"), 1}}, {1, {Char("心"), 2}}, {2, {Char("一"), 3}}, {3, {Char("意"), 4}}}));
  EXPECT_EQ(CountEmptyCells(game.State.Board), CellCount) << "and they are gone afterwards";
  EXPECT_EQ(path.Front(), 21);
  EXPECT_EQ(path.Back(), 3);
}

TEST_F(RecordValuesTest, BonusHandsOverTheBeadsItTakesAsTheyStoodBeforeLeaving) {
  // 一 stands at cells 0 and 5 and 心 at cell 10, all in colour 2. 意 at cell 20 has colour 5.
  game.State.Board = DrawBoard({{0, "一....一", "2....2"}, {1, ".心", ".2"}, {2, "..意", "..5"}});
  game.State.TargetList = {Entry("一心一意", 2)};
  hooks.Read(UseBonus(game, 0));
  ASSERT_EQ(hooks.Animated().size(), 1U);
  // The bonus for the colour-2 entry takes cells 0, 5 and 10 and leaves the colour-5 意 at cell 20.
  EXPECT_EQ(hooks.Animated()[0],
            (CellBeads{{0, {Char("一"), 2}}, {5, {Char("一"), 2}}, {10, {Char("心"), 2}}}));
  EXPECT_TRUE(game.State.Board.IsEmpty(0) && game.State.Board.IsEmpty(5) && game.State.Board.IsEmpty(10));
}

TEST_F(RecordValuesTest, AppearHandsOverTheDealtBeadsInCellOrder) {
  // Refilling the targets comes first, so the character pool has something to deal.
  RefillTargets(game, hooks.Turn);
  ASSERT_TRUE(SpawnBeads(game, hooks.Turn, 4));
  ASSERT_EQ(hooks.Animated().size(), 1U);
  const CellBeads dealt = hooks.Animated()[0];
  ASSERT_EQ(dealt.size(), 4U);
  // Each dealt bead has a character, matches what now stands at its cell, and lies at a higher
  // cell than the bead before it.
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(dealt[i].Bead.Char, 0);
    EXPECT_EQ(dealt[i].Bead, game.State.Board.At(dealt[i].Cell));
    if (i > 0) {
      EXPECT_LT(dealt[i - 1].Cell, dealt[i].Cell);
    }
  }
}

}  // namespace
}  // namespace jadeink::engine
