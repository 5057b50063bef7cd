// The end of a turn, where the window keeps the game: once for every move, spent bonus, new game
// and undo, after all the turn does; never for a release or a double-click that does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::DrawBoard;
using testing::DrawFullBoard;
using testing::SmallTable;

// Notes each end of a turn with the score the state holds then.
class TurnHooks : public testing::RecordingHooks {
 public:
  void TurnEnded() override { Ended.push_back(state->Score); }
  const GameState* state = nullptr;
  std::vector<int> Ended;
};

class TurnEndedTest : public ::testing::Test {
 protected:
  void SetUp() override { hooks.state = &game.State; }

  MoveResult Move(CellIndex from, CellIndex to) {
    PickUp(game, from);
    PreviewPath(game, to);
    return CompleteMoveTo(game, to);
  }

  TurnHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

TEST_F(TurnEndedTest, EveryTurnEndsOnceAfterAllItDoes) {
  NewGame(game, 5);
  EXPECT_EQ(hooks.Ended, std::vector<int>{0});

  game.State.Board = DrawBoard({{0, "一心一"}, {2, "...意"}});
  ASSERT_EQ(Move(21, 3).Outcome, MoveOutcome::Moved);
  EXPECT_EQ(hooks.Ended, (std::vector<int>{0, game.State.Score}));

  UseBonus(game, 0);
  EXPECT_EQ(hooks.Ended.size(), 3U);
  EXPECT_EQ(hooks.Ended.back(), game.State.Score);

  Undo(game);
  EXPECT_EQ(hooks.Ended.size(), 4U);
}

TEST_F(TurnEndedTest, AGameOverEndsItsTurnAndLeavesTheScoreToTheWindow) {
  game.State.Board = DrawFullBoard("口", {{8, "口口口口口口口口"}});
  RefillTargets(game, hooks.Turn);
  game.State.Score = 120;
  const MoveResult result = Move(79, 80);
  EXPECT_TRUE(result.Record.GameOver());
  EXPECT_EQ(hooks.Ended, std::vector<int>{120});
  ScoreEntered(game);
  EXPECT_EQ(game.State.Score, 0);
}

TEST_F(TurnEndedTest, NothingDoneIsNoTurn) {
  game.State.Board = DrawBoard({{0, "一心一"}, {2, "...意"}});
  RefillTargets(game, hooks.Turn);
  EXPECT_EQ(CompleteMoveTo(game, 3).Outcome, MoveOutcome::NothingPickedUp);
  game.State.BonusCount = 0;
  EXPECT_TRUE(UseBonus(game, 0).Empty());
  game.State.BonusCount = 3;
  EXPECT_TRUE(UseBonus(game, -1).Empty());  // no entry selected
  EXPECT_TRUE(Undo(game).Empty());          // no turn to take back
  EXPECT_TRUE(hooks.Ended.empty());
}

}  // namespace
}  // namespace jadeink::engine
