// CompleteMove and GameOver: the checks of a release, the two passes of a turn, the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/operations.h"
#include "engine/path_search.h"
#include "engine/test_fixtures.h"

namespace jadeink::engine {
namespace {

using testing::DrawBoard;
using testing::DrawFullBoard;
using testing::RecordingHooks;
using testing::SmallTable;

// The centre of a cell in board pixels.
int PixelX(CellIndex cell) { return ColumnOf(cell) * CellPixels + CellPixels / 2; }
int PixelY(CellIndex cell) { return RowOf(cell) * CellPixels + CellPixels / 2; }

class CompleteMoveTest : public ::testing::Test {
 protected:
  // Selects `from` and stores the path to `to`, as the pointer handlers do.
  void Select(CellIndex from, CellIndex to) {
    game.State.SelectedCell = from;
    PathSearch search;
    const Path* path =
        search.FindPath(game.State.Board, RowOf(from), ColumnOf(from), RowOf(to), ColumnOf(to));
    ASSERT_NE(path, nullptr);
    game.State.MovePath = *path;
  }

  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

const Board AlmostAnIdiom = DrawBoard({{0, "一心一"}, {2, "...意"}, {4, "...口"}});

TEST_F(CompleteMoveTest, ReleasesThatFailACheckChangeNothing) {
  struct Case {
    const char* what;
    int x, y;
    void (*prepare)(GameState&);
  };
  const Case cases[] = {
      {"right of the board", 324, 5, [](GameState&) {}},
      {"above the board", 3 * 36 + 5, -1, [](GameState&) {}},
      {"on a bead", PixelX(21), PixelY(21), [](GameState&) {}},
      {"nothing selected", PixelX(3), PixelY(3), [](GameState& s) { s.SelectedCell = -1; }},
      {"no path stored", PixelX(3), PixelY(3), [](GameState& s) { s.MovePath[0] = -1; }},
      {"selected bead taken by a bonus", PixelX(3), PixelY(3),
       [](GameState& s) { s.Board.Chars[21] = 0, s.Board.Colours[21] = 0; }},
      {"stored path leads to another cell", PixelX(4), PixelY(4), [](GameState&) {}},
      {"stored path starts at another bead", PixelX(3), PixelY(3), [](GameState& s) { s.SelectedCell = 39; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.State.Board = AlmostAnIdiom;
    RefillTargets(game);
    hooks.Log.clear();
    Select(21, 3);
    c.prepare(game.State);
    const GameState before = game.State;
    CompleteMove(game, c.x, c.y);
    EXPECT_TRUE(hooks.Log.empty());
    EXPECT_EQ(game.State.Board.Chars, before.Board.Chars);
    EXPECT_EQ(game.State.CharacterPool.Count, before.CharacterPool.Count);
    EXPECT_EQ(game.State.SelectedCell, before.SelectedCell);
    EXPECT_EQ(game.State.Random.Next(), GameState(before).Random.Next());
  }
}

TEST_F(CompleteMoveTest, MoveThatCompletesAnIdiomDealsNothing) {
  game.State.Board = AlmostAnIdiom;
  Select(21, 3);
  const Path path = game.State.MovePath;
  CompleteMove(game, PixelX(3), PixelY(3));
  EXPECT_TRUE(game.State.IsConsistent());
  EXPECT_EQ(hooks.Log, (std::vector<std::string>{"move colour 1 from 2,3", "explain 0", "effect vanish stop",
                                                 "animate vanish 0 1 2 3"}));
  EXPECT_EQ(game.State.SelectedCell, -1);
  EXPECT_EQ(game.State.MovePath, path);
  EXPECT_EQ(CountEmptyCells(game.State.Board), 80);
  EXPECT_EQ(game.State.Board.Chars[39], testing::Char("口"));
}

TEST_F(CompleteMoveTest, MoveThatCompletesNothingDealsThreeOrFourAndLooksAgain) {
  game.State.Board = AlmostAnIdiom;
  RefillTargets(game);
  Select(39, 80);
  CompleteMove(game, BoardPixels - 1, BoardPixels - 1);  // the last pixel row and column are cell 80
  EXPECT_TRUE(game.State.IsConsistent());
  EXPECT_EQ(game.State.Board.Chars[80], testing::Char("口"));
  EXPECT_EQ(hooks.Lines("effect"), std::vector<std::string>{"effect appear"});
  ASSERT_GE(hooks.Placed.size(), 3U);
  EXPECT_LE(hooks.Placed.size(), 4U);
  // The bead travels, then the sound, then the new beads grow in together.
  std::vector<std::string> shown;
  std::copy_if(hooks.Log.begin(), hooks.Log.end(), std::back_inserter(shown),
               [](const std::string& line) { return line != "targets"; });
  ASSERT_EQ(shown.size(), 3U);
  EXPECT_EQ(shown[0], "move colour 1 from 4,3");
  EXPECT_EQ(shown[1], "effect appear");
  EXPECT_TRUE(shown[2].starts_with("animate appear ")) << shown[2];
  EXPECT_EQ(hooks.Passes.size(), 2U);
  EXPECT_EQ(CountEmptyCells(game.State.Board), 81 - 5 - static_cast<int>(hooks.Placed.size()));
}

// Board full but for the gap in the column 一心一_ and the cell the moved bead leaves.
Board GapBoard() {
  return DrawFullBoard("口", {{0, "一口口口口口口口口"},
                              {1, "心口口口口口口口口"},
                              {2, "一口口口口口口口口"},
                              {3, ".口口口口口口口口"},
                              {8, "口口口口口口口口"}});
}

TEST_F(CompleteMoveTest, SecondPassClearsALineOfNewBeadsFromAChainOfZero) {
  game.State.Board = GapBoard();
  game.State.CharacterPool.Append(testing::Char("意"), 1);
  game.State.ChainScore = 50;
  // The draws: bead count, then the first bead goes to empty cell 0 of two, the gap.
  game.State.Random.Seed(testing::SeedWhere([](Random& r) { return r.Next(), r.Next() % 2 == 0; }));
  Select(79, 80);
  CompleteMove(game, PixelX(80), PixelY(80));
  EXPECT_TRUE(game.State.IsConsistent());
  ASSERT_EQ(hooks.Passes.size(), 2U);
  EXPECT_EQ(testing::MarkedCells(hooks.Passes[1]), (std::vector<CellIndex>{0, 9, 18, 27}));
  EXPECT_EQ(game.State.Score, 81 / 10 + 8);
  EXPECT_EQ(CountEmptyCells(game.State.Board), 4);
  EXPECT_TRUE(hooks.Lines("effect game over").empty());
}

TEST_F(CompleteMoveTest, FillingTheLastCellEndsTheGameOnce) {
  for (const bool enters : {true, false}) {
    SCOPED_TRACE(enters ? "score entered" : "score does not rank");
    hooks.Log.clear();
    hooks.EntersHighScore = enters;
    game.State.Board = DrawFullBoard("口", {{8, "口口口口口口口口"}});
    game.State.CharacterPool.Count = 0;
    RefillTargets(game);
    game.State.Score = 120;
    Select(79, 80);
    CompleteMove(game, PixelX(80), PixelY(80));
    EXPECT_TRUE(game.State.IsConsistent());
    EXPECT_EQ(CountEmptyCells(game.State.Board), 0);
    EXPECT_EQ(hooks.Lines("effect game over stop").size(), 1U);
    EXPECT_EQ(hooks.Lines("check high score").size(), 1U);
    EXPECT_EQ(hooks.Lines("show high scores").size(), enters ? 0U : 1U);
    EXPECT_EQ(game.State.Score, enters ? 0 : 120);
  }
}

}  // namespace
}  // namespace jadeink::engine
