// Undo: one turn taken back exactly, random generator included, so that undoing is no way to draw
// new beads; and only while there is a turn to take back.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "engine/test_fixtures.h"

namespace jadeink::engine {
namespace {

using testing::SmallTable;

// Compares every field a turn can change, including the generator state. SelectedCell and MovePath
// are left out here and checked on their own.
bool SameState(const GameState& a, const GameState& b) {
  return a.Board.Chars == b.Board.Chars && a.Board.Colours == b.Board.Colours &&
         a.TargetList == b.TargetList && a.CharacterPool.Count == b.CharacterPool.Count &&
         a.CharacterPool.Chars == b.CharacterPool.Chars && a.Score == b.Score &&
         a.ChainScore == b.ChainScore && a.BonusCount == b.BonusCount && a.BonusMark == b.BonusMark &&
         a.NextColour == b.NextColour && a.Random.State() == b.Random.State();
}

class UndoTest : public ::testing::Test {
 protected:
  // A fixed seed gives every test the same dealt board.
  void SetUp() override { NewGame(game, 4242); }

  // The first bead and the first empty cell it can reach.
  MoveResult AnyMove() {
    // Goes through beads in cell order. A later bead is picked up only when no preview from the
    // earlier one ends at its target.
    for (CellIndex from = 0; from < CellCount; ++from) {
      if (game.State.Board.IsEmpty(from)) continue;
      PickUp(game, from);
      for (CellIndex to = 0; to < CellCount; ++to) {
        PreviewPath(game, to);
        // A stored path that ends at `to` shows the cell can be reached. The move is completed
        // there.
        if (!game.State.MovePath.Empty() && game.State.MovePath.Back() == to) return CompleteMoveTo(game, to);
      }
    }
    ADD_FAILURE() << "no move on the board";
    // Returns an empty result, so the outcome checks that follow also fail.
    return {};
  }

  testing::RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

TEST_F(UndoTest, TakesBackAMoveExactlyAndTheSameMoveDealsTheSameBeads) {
  EXPECT_FALSE(CanUndo(game)) << "a new game has no turn to take back";
  const GameState before = game.State;
  const MoveResult first = AnyMove();
  ASSERT_EQ(first.Outcome, MoveOutcome::Moved);
  const GameState after = game.State;
  ASSERT_TRUE(CanUndo(game));

  const TurnRecord undone = Undo(game);
  // The state matches the snapshot taken before the move, generator included.
  EXPECT_TRUE(SameState(game.State, before));
  EXPECT_EQ(game.State.SelectedCell, -1);
  EXPECT_TRUE(game.State.MovePath.Empty());
  ASSERT_FALSE(undone.Events.empty());
  const auto* board = std::get_if<BoardReplaced>(&undone.Events.front());
  ASSERT_NE(board, nullptr) << "the board is shown as it was, at once";
  EXPECT_EQ(board->Board.Chars, before.Board.Chars);
  // Only one turn is kept, so a second Undo has nothing to take back and returns an empty record.
  EXPECT_FALSE(CanUndo(game)) << "one turn only";
  EXPECT_TRUE(Undo(game).Empty());

  // The restored generator deals exactly the same beads again, so undoing can't be used to draw
  // different ones.
  EXPECT_EQ(AnyMove().Outcome, MoveOutcome::Moved);
  EXPECT_TRUE(SameState(game.State, after));
}

TEST_F(UndoTest, TakesBackASpentBonus) {
  const GameState before = game.State;
  // The seed-4242 game starts with at least one bonus and a usable entry 0, as the following count
  // check shows.
  ASSERT_FALSE(UseBonus(game, 0).Empty());
  ASSERT_EQ(game.State.BonusCount, before.BonusCount - 1);
  ASSERT_FALSE(Undo(game).Empty());
  EXPECT_TRUE(SameState(game.State, before));
}

TEST_F(UndoTest, NothingToTakeBackAfterANewOrResumedGame) {
  ASSERT_EQ(AnyMove().Outcome, MoveOutcome::Moved);
  // Starting a new game drops the turn that could have been taken back.
  NewGame(game, 7);
  EXPECT_FALSE(CanUndo(game));
  ASSERT_EQ(AnyMove().Outcome, MoveOutcome::Moved);
  // Resuming a game, even from the current state, also clears the turn that could be taken back.
  ResumeGame(game, game.State);
  EXPECT_FALSE(CanUndo(game));
}

}  // namespace
}  // namespace jadeink::engine
