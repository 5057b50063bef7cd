// Each bead keeps the idiom it was dealt for, and the place of its character there: from the pool
// to the board, along a move, back through an undo; a bead that comes without one gets the likeliest.
#include <gtest/gtest.h>

#include "engine/bead_origins.h"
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

class BeadOriginTest : public ::testing::Test {
 protected:
  // The bead's origin names a listed idiom of its colour that holds its character there.
  void ExpectDealtFromList(const Bead& bead) {
    EXPECT_TRUE(OriginFits(SmallTable().Table(), bead)) << bead.Origin.Record << ' ' << bead.Origin.Position;
    const TargetEntry entry{bead.Origin.Record, bead.Colour};
    EXPECT_NE(std::find(game.State.TargetList.begin(), game.State.TargetList.end(), entry),
              game.State.TargetList.end());
  }

  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
};

TEST_F(BeadOriginTest, EveryDealtBeadAndWaitingCharacterKnowsItsIdiom) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    NewGame(game, seed);
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (!game.State.Board.IsEmpty(cell)) ExpectDealtFromList(game.State.Board.At(cell));
    for (int entry = 0; entry < game.State.CharacterPool.Count; ++entry)
      ExpectDealtFromList(game.State.CharacterPool.At(entry));
  }
}

TEST_F(BeadOriginTest, AMovedBeadTakesItsOriginAlongAndAnUndoBringsItBack) {
  game.State.Board = DrawBoard({{0, "一", "1"}});
  game.State.Board.Origins[0] = {0, 2};
  game.State.TargetList = {Entry("一心一意", 1)};
  RefillTargets(game, hooks.Turn);
  PickUp(game, 0);
  PreviewPath(game, 1);
  const MoveResult moved = CompleteMoveTo(game, 1);
  ASSERT_EQ(moved.Outcome, MoveOutcome::Moved);
  EXPECT_EQ(std::get<BeadMoved>(moved.Record.Events.front()).Bead.Origin, (BeadOrigin{0, 2}));
  EXPECT_EQ(game.State.Board.Origins[1], (BeadOrigin{0, 2}));
  Undo(game);
  EXPECT_EQ(game.State.Board.At(0).Origin, (BeadOrigin{0, 2}));
  EXPECT_EQ(game.State.Board.Origins[1], BeadOrigin{}) << "the cell it had gone to keeps none";
}

// 一 stands in 一心一意 (records 0) and 专心一意 (1); 安 in 安邦定国 (2) and 定国安邦 (3).
TEST_F(BeadOriginTest, ABeadWithoutOriginTakesAListedIdiomOfItsColourElseAnyElseTheTablesFirst) {
  const dictionary::IdiomTable& table = SmallTable().Table();
  GameState state;
  state.TargetList = {Entry("专心一意", 5), Entry("定国安邦", 2)};
  state.Board = DrawBoard({{0, "一一安安", "5327"}});
  state.CharacterPool.Append(Char("意"), 1);
  state.CharacterPool.Append(Char("国"), 4, {2, 3});  // a known origin stays
  FillUnknownOrigins(state, table);
  const int zhuan = Entry("专心一意", 5).Record;
  const int dingGuo = Entry("定国安邦", 2).Record;
  const int anBang = Entry("安邦定国", 1).Record;
  EXPECT_EQ(state.Board.Origins[0], (BeadOrigin{zhuan, 2}));    // listed, its colour
  EXPECT_EQ(state.Board.Origins[1], (BeadOrigin{zhuan, 2}));    // listed in another colour
  EXPECT_EQ(state.Board.Origins[2], (BeadOrigin{dingGuo, 2}));  // listed, its colour
  EXPECT_EQ(state.Board.Origins[3], (BeadOrigin{dingGuo, 2}));  // another colour
  EXPECT_EQ(state.CharacterPool.Origins[0], (BeadOrigin{zhuan, 3}));
  EXPECT_EQ(state.CharacterPool.Origins[1], (BeadOrigin{2, 3}));
  GameState unlisted;
  unlisted.Board = DrawBoard({{0, "安", "1"}});
  FillUnknownOrigins(unlisted, table);
  EXPECT_EQ(unlisted.Board.Origins[0], (BeadOrigin{anBang, 0}));  // the table's first holder
  EXPECT_EQ(unlisted.Board.Origins[1], BeadOrigin{});             // no bead, no origin
}

}  // namespace
}  // namespace jadeink::engine
