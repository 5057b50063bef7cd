// The end of a turn, where the window keeps the game: once for every move, spent bonus and new
// game, after all the turn does (a game over's high-score check too); never for a release or a
// double-click that does nothing.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "engine/test_fixtures.h"

namespace jadeink::engine {
namespace {

using testing::DrawBoard;
using testing::DrawFullBoard;
using testing::SmallTable;

// Logs the end of a turn with the score the state holds then.
class TurnHooks : public testing::RecordingHooks {
 public:
  void TurnEnded() override { Log.push_back("turn ended at " + std::to_string(state->Score)); }
  const GameState* state = nullptr;
};

class TurnEndedTest : public ::testing::Test {
 protected:
  void SetUp() override { hooks.state = &game.State; }

  void Move(CellIndex from, CellIndex to) {
    PickUp(game, from);
    PreviewPath(game, to);
    CompleteMoveTo(game, to);
  }

  TurnHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

TEST_F(TurnEndedTest, EveryTurnEndsOnceAfterAllItDoes) {
  NewGame(game, 5);
  EXPECT_EQ(hooks.Log.back(), "turn ended at 0");
  EXPECT_EQ(hooks.Lines("turn ended").size(), 1U);

  hooks.Log.clear();
  game.State.Board = DrawBoard({{0, "一心一"}, {2, "...意"}});
  Move(21, 3);
  EXPECT_EQ(hooks.Lines("turn ended").size(), 1U);
  EXPECT_EQ(hooks.Log.back(), "turn ended at " + std::to_string(game.State.Score));

  hooks.Log.clear();
  UseBonus(game, 0);
  EXPECT_EQ(hooks.Lines("turn ended").size(), 1U);
  EXPECT_EQ(hooks.Log.back(), "turn ended at " + std::to_string(game.State.Score));
}

TEST_F(TurnEndedTest, AGameOverEndsItsTurnWithTheScoreAsTheTableLeftIt) {
  hooks.EntersHighScore = true;
  game.State.Board = DrawFullBoard("口", {{8, "口口口口口口口口"}});
  RefillTargets(game);
  game.State.Score = 120;
  Move(79, 80);
  ASSERT_EQ(hooks.Lines("check high score").size(), 1U);
  EXPECT_EQ(hooks.Log.back(), "turn ended at 0");
}

TEST_F(TurnEndedTest, NothingDoneIsNoTurn) {
  game.State.Board = DrawBoard({{0, "一心一"}, {2, "...意"}});
  RefillTargets(game);
  hooks.Log.clear();
  CompleteMoveTo(game, 3);  // nothing selected
  game.State.BonusCount = 0;
  UseBonus(game, 0);
  game.State.BonusCount = 3;
  UseBonus(game, -1);  // no entry selected
  EXPECT_TRUE(hooks.Lines("turn ended").empty());
}

}  // namespace
}  // namespace jadeink::engine
