// The move as cells and GameOver: pick-up and preview, the checks of a release, the two passes of
// a turn, the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/operations.h"
#include "engine/path_search.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::DrawBoard;
using testing::DrawFullBoard;
using testing::RecordingHooks;
using testing::SmallTable;

class MoveTest : public ::testing::Test {
 protected:
  // Picks `from` up and previews the path to `to`, as the pointer does before its release.
  void Select(CellIndex from, CellIndex to) {
    PickUp(game, from);
    PreviewPath(game, to);
    ASSERT_EQ(game.State.SelectedCell, from);
    ASSERT_FALSE(game.State.MovePath.Empty());
  }

  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

const Board AlmostAnIdiom = DrawBoard({{0, "一心一"}, {2, "...意"}, {4, "...口"}});

// The pointer's press and movements as cells: the selection, what MovePath becomes and which path
// the view is to light, or nothing when the preview stands as it is.
TEST_F(MoveTest, PickUpSelectsBeadsAndPreviewPathStoresThePathToLight) {
  game.State.Board =
      DrawBoard({{0, "一心一"}, {2, "...意"}, {4, "...口"}, {7, "........口"}, {8, ".......口"}});
  PathSearch search;  // cell 80 is walled in
  const Path toThree = *search.FindPath(game.State.Board, 2, 3, 0, 3);
  const Path toForty = *search.FindPath(game.State.Board, 2, 3, 4, 4);
  const Path otherToForty = *search.FindPath(game.State.Board, 4, 3, 4, 4);
  game.State.MovePath = toForty;  // left over from an earlier move
  struct Step {
    const char* what;
    CellIndex pickUp;  // -1: no press
    CellIndex over;
    std::optional<Path> lit;
    CellIndex selected;
    Path stored;
  };
  const Step steps[] = {
      {"nothing selected, over an empty cell", -1, 3, std::nullopt, -1, toForty},
      {"press on a bead", 21, 3, toThree, 21, toThree},
      {"same cell again", -1, 3, std::nullopt, 21, toThree},
      {"press on an empty cell keeps the bead", 4, 40, toForty, 21, toForty},
      {"over a bead", -1, 39, Path(), 21, Path()},
      {"over a bead again", -1, 0, std::nullopt, 21, Path()},
      {"over an unreachable cell", -1, 80, std::nullopt, 21, Path()},
      {"press on another bead", 39, 40, otherToForty, 39, otherToForty},
      {"unreachable after a path", -1, 80, Path(), 39, Path()},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.pickUp >= 0) PickUp(game, step.pickUp);
    EXPECT_EQ(PreviewPath(game, step.over), step.lit);
    EXPECT_EQ(game.State.SelectedCell, step.selected);
    EXPECT_EQ(game.State.MovePath, step.stored);
    EXPECT_TRUE(game.State.IsConsistent());
  }
  EXPECT_TRUE(hooks.Log().empty());
}

TEST_F(MoveTest, ReleasesThatFailACheckChangeNothing) {
  struct Case {
    const char* what;
    CellIndex released;
    void (*prepare)(GameState&);
  };
  const Case cases[] = {
      {"on a bead", 21, [](GameState&) {}},
      {"nothing selected", 3, [](GameState& s) { s.SelectedCell = -1; }},
      {"no path stored", 3, [](GameState& s) { s.MovePath = Path(); }},
      {"selected bead taken by a bonus", 3,
       [](GameState& s) { s.Board.Chars[21] = 0, s.Board.Colours[21] = 0; }},
      {"stored path leads to another cell", 4, [](GameState&) {}},
      {"stored path starts at another bead", 3, [](GameState& s) { s.SelectedCell = 39; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.State.Board = AlmostAnIdiom;
    RefillTargets(game, hooks.Turn);
    hooks.Turn.Events.clear();
    Select(21, 3);
    c.prepare(game.State);
    const GameState before = game.State;
    hooks.Read(CompleteMoveTo(game, c.released).Record);
    EXPECT_TRUE(hooks.Log().empty());
    EXPECT_EQ(game.State.Board.Chars, before.Board.Chars);
    EXPECT_EQ(game.State.CharacterPool.Count, before.CharacterPool.Count);
    EXPECT_EQ(game.State.SelectedCell, before.SelectedCell);
    EXPECT_EQ(game.State.Random.Next(), GameState(before).Random.Next());
  }
}

TEST_F(MoveTest, MoveThatCompletesAnIdiomDealsNothing) {
  game.State.Board = AlmostAnIdiom;
  Select(21, 3);
  const Path path = game.State.MovePath;
  hooks.Read(CompleteMoveTo(game, 3).Record);
  EXPECT_TRUE(game.State.IsConsistent());
  EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"move colour 1 from 2,3", "explain 0",
                                                   "effect vanish stop", "animate vanish 0 1 2 3"}));
  EXPECT_EQ(game.State.SelectedCell, -1);
  EXPECT_EQ(game.State.MovePath, path);
  EXPECT_EQ(CountEmptyCells(game.State.Board), 80);
  EXPECT_EQ(game.State.Board.Chars[39], testing::Char("口"));
}

TEST_F(MoveTest, MoveThatCompletesNothingDealsThreeOrFourAndLooksAgain) {
  game.State.Board = AlmostAnIdiom;
  RefillTargets(game, hooks.Turn);
  Select(39, 80);
  hooks.Read(CompleteMoveTo(game, 80).Record);
  EXPECT_TRUE(game.State.IsConsistent());
  EXPECT_EQ(game.State.Board.Chars[80], testing::Char("口"));
  EXPECT_EQ(hooks.Lines("effect"), std::vector<std::string>{"effect appear"});
  ASSERT_GE(hooks.Placed.size(), 3U);
  EXPECT_LE(hooks.Placed.size(), 4U);
  // The bead travels, then the sound, then the new beads grow in together.
  std::vector<std::string> shown;
  const std::vector<std::string> log = hooks.Log();
  std::copy_if(log.begin(), log.end(), std::back_inserter(shown),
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

TEST_F(MoveTest, SecondPassClearsALineOfNewBeadsFromAChainOfZero) {
  game.State.Board = GapBoard();
  game.State.CharacterPool.Append(testing::Char("意"), 1);
  game.State.ChainScore = 50;
  // The draws: bead count, then the first bead goes to empty cell 0 of two, the gap.
  game.State.Random.Seed(testing::SeedWhere([](Random& r) { return r.Next(), r.Next() % 2 == 0; }));
  Select(79, 80);
  hooks.Read(CompleteMoveTo(game, 80).Record);
  EXPECT_TRUE(game.State.IsConsistent());
  ASSERT_EQ(hooks.Passes.size(), 2U);
  EXPECT_EQ(testing::MarkedCells(hooks.Passes[1]), (std::vector<CellIndex>{0, 9, 18, 27}));
  EXPECT_EQ(game.State.Score, 81 / 10 + 8);
  EXPECT_EQ(CountEmptyCells(game.State.Board), 4);
  EXPECT_TRUE(hooks.Lines("effect game over").empty());
}

// The record ends with the game over, which the window acts on after showing the rest; the score
// stays for the window to offer, and nothing can be taken back.
TEST_F(MoveTest, FillingTheLastCellEndsTheGameOnce) {
  game.State.Board = DrawFullBoard("口", {{8, "口口口口口口口口"}});
  RefillTargets(game, hooks.Turn);
  game.State.Score = 120;
  Select(79, 80);
  hooks.Turn.Events.clear();
  hooks.Read(CompleteMoveTo(game, 80).Record);
  EXPECT_TRUE(game.State.IsConsistent());
  EXPECT_EQ(CountEmptyCells(game.State.Board), 0);
  const std::vector<std::string> log = hooks.Log();
  ASSERT_GE(log.size(), 2U);
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"effect game over stop", "game over"}));
  EXPECT_EQ(hooks.Lines("game over").size(), 1U);
  EXPECT_EQ(game.State.Score, 120);
  EXPECT_FALSE(CanUndo(game));
}

}  // namespace
}  // namespace jadeink::engine
