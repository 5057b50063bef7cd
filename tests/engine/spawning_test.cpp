// CountEmptyCells and SpawnBeads.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::DrawFullBoard;
using testing::RecordingHooks;
using testing::SmallTable;

// The board is full of 口 except cell 21 (row 2, column 3) and cell 71 (row 7, column 8), the
// column the eight-character row leaves out.
const Board TwoEmptyCells = DrawFullBoard("口", {{2, "口口口.口口口口口"}, {7, "口口口口口口口口"}});

TEST(CountEmptyCells, LooksOnlyAtCharacters) {
  Board board;
  // Every colour is set, yet all 81 cells still count as empty, because only Chars decides
  // emptiness.
  board.Colours.fill(3);
  EXPECT_EQ(CountEmptyCells(board), 81);
  EXPECT_EQ(CountEmptyCells(TwoEmptyCells), 2);
}

TEST(SpawnBeads, PlacesNoMoreBeadsThanThereAreEmptyCells) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  game.State.Board = TwoEmptyCells;
  RefillTargets(game, hooks.Turn);
  // Four beads are asked for but only two cells are free. Both get filled and the call still
  // returns true, with no game-over effect.
  EXPECT_TRUE(SpawnBeads(game, hooks.Turn, 4));
  EXPECT_EQ(CountEmptyCells(game.State.Board), 0);
  EXPECT_EQ(hooks.Lines("animate"), std::vector<std::string>{"animate appear 21 71"});
  EXPECT_EQ(game.State.CharacterPool.Count, 6) << "two drawn from eight; no refill while five or more remain";
  EXPECT_TRUE(hooks.Lines("effect game over").empty());
}

TEST(SpawnBeads, FullBoardEndsTheGameAndDrawsNothing) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  game.State.Board = TwoEmptyCells;
  // Filling the two gaps leaves no empty cell before the spawn starts.
  game.State.Board.Chars[21] = game.State.Board.Chars[71] = testing::Char("口");
  game.State.Board.Colours[21] = game.State.Board.Colours[71] = 1;
  RefillTargets(game, hooks.Turn);
  // A snapshot taken after the refill, so the comparison covers only what SpawnBeads itself does.
  const GameState before = game.State;
  // With no room, SpawnBeads returns false and logs the stopping game-over effect and the game end
  // after the targets line. The board and the pool stay as they were.
  EXPECT_FALSE(SpawnBeads(game, hooks.Turn, 3));
  EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"targets", "effect game over stop", "game over"}));
  EXPECT_EQ(game.State.Board.Chars, before.Board.Chars);
  EXPECT_EQ(game.State.CharacterPool.Chars, before.CharacterPool.Chars);
}

// r = 0 picks the lowest empty cell; the pool entry drawn leaves and the later ones move down.
TEST(SpawnBeads, ZeroDrawTakesTheFirstEmptyCellAndTheDrawnPoolEntry) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  game.State.Board = TwoEmptyCells;
  for (const char* ch : {"一", "心", "安", "邦", "定", "国", "画", "龙"})
    game.State.CharacterPool.Append(testing::Char(ch), 4);
  // Taken in that order, the cell draw modulo the two empty cells and the pool draw modulo the
  // eight entries both come to 0. The seed is picked so that this holds.
  const std::uint64_t seed =
      testing::SeedWhere([](Random& r) { return r.Next() % 2 == 0 && r.Next() % 8 == 0; });
  game.State.Random.Seed(seed);
  SpawnBeads(game, hooks.Turn, 1);
  EXPECT_EQ(hooks.Placed, std::vector<CellIndex>{21});
  EXPECT_EQ(game.State.Board.Chars[21], testing::Char("一"));
  EXPECT_EQ(game.State.Board.Colours[21], 4);
  // Drawing entry 0 shifts the rest down one place. 心 moves from index 1 to 0 and 龙 from 7 to 6.
  ASSERT_EQ(game.State.CharacterPool.Count, 7);
  EXPECT_EQ(game.State.CharacterPool.Chars[0], testing::Char("心"));
  EXPECT_EQ(game.State.CharacterPool.Chars[6], testing::Char("龙"));
}

}  // namespace
}  // namespace jadeink::engine
