// NewGame, RefillTargets and the state's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>

#include "dictionary/idiom_key.h"
#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

using testing::Entry;
using testing::RecordingHooks;
using testing::SmallTable;

// For each level, the list size and pool count expected after NewGame.
struct NewGameCase {
  int level;
  std::size_t targets;
  int pool;
};

// Shown in the test list and in failures instead of the struct's bytes.
void PrintTo(const NewGameCase& c, std::ostream* out) {
  *out << "level " << c.level << ", " << c.targets << " targets, pool " << c.pool;
}

class NewGameTest : public ::testing::TestWithParam<NewGameCase> {};

// The fields set before the deal show what NewGame resets: score, mark, bonus count and selection
// are reset.
TEST_P(NewGameTest, DealsEightBeadsAndFillsListAndPool) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  SetLevel(game.State, GetParam().level);
  game.State.ChainScore = 17;
  game.State.Score = 99;
  game.State.BonusCount = 0;
  game.State.SelectedCell = 5;
  hooks.Read(NewGame(game, 42));
  const GameState& state = game.State;
  // Eight beads are dealt. At level 1 the expected four idioms hold 16 characters, 8 on the board
  // and 8 left in the pool; at level 3 five idioms give 20, 8 and 12.
  EXPECT_EQ(CountEmptyCells(state.Board), CellCount - 8);
  EXPECT_EQ(state.TargetList.size(), GetParam().targets);
  EXPECT_EQ(state.CharacterPool.Count, GetParam().pool);
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(state.BonusMark, 0);
  EXPECT_EQ(state.BonusCount, 3);
  // The chain score is expected to carry over from before the new game.
  EXPECT_EQ(state.ChainScore, 17);
  EXPECT_EQ(state.SelectedCell, -1);
  EXPECT_TRUE(state.MovePath.Empty());
  EXPECT_TRUE(state.IsConsistent());
  ASSERT_EQ(hooks.Placed.size(), 8U);
  // The board is drawn empty before the eight beads grow into it together; the label comes last.
  std::vector<CellIndex> placed = hooks.Placed;
  // Placed is in dealing order, while the appear line lists cells in ascending order.
  std::sort(placed.begin(), placed.end());
  std::string appear = "animate appear";
  for (const CellIndex cell : placed) appear += " " + std::to_string(cell);
  std::vector<std::string> shown;
  const std::vector<std::string> log = hooks.Log();
  // List lines are left out, so their number and position do not affect the check.
  std::copy_if(log.begin(), log.end(), std::back_inserter(shown),
               [](const std::string& line) { return line != "targets"; });
  EXPECT_EQ(shown, (std::vector<std::string>{"repaint", appear, "bonus 3"}));
}

// A kept game is put in play whole; the record shows an empty board, the list and bonus count, and
// then every bead appearing, so that the view never paints a board it was not handed.
TEST(ResumeGame, TakesTheKeptStateAndLetsItsBeadsAppear) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  NewGame(game, 42);
  // A copy with a changed score and bonus count, so kept values can be told apart from freshly
  // dealt ones.
  GameState kept = game.State;
  kept.Score = 250;
  kept.BonusCount = 5;
  Game resumed{SmallTable().Table(), hooks, {}};
  hooks.Read(ResumeGame(resumed, kept));
  EXPECT_EQ(resumed.State.Board.Chars, kept.Board.Chars);
  EXPECT_EQ(resumed.State.TargetList, kept.TargetList);
  EXPECT_EQ(resumed.State.Score, 250);
  // The random state is carried over, so later deals continue the kept sequence.
  EXPECT_EQ(resumed.State.Random.State(), kept.Random.State());
  std::string appear = "animate appear";
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (!kept.Board.IsEmpty(cell)) appear += " " + std::to_string(cell);
  // The appear line lists every occupied cell of the kept board in ascending order.
  EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"repaint", "targets", "bonus 5", appear}));
  // The first event replaces the board with an empty one, and the beads then come in through the
  // appear animation.
  const auto* board = std::get_if<BoardReplaced>(&hooks.Turn.Events.front());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(CountEmptyCells(board->Board), CellCount);
}

INSTANTIATE_TEST_SUITE_P(Capacities, NewGameTest,
                         ::testing::Values(NewGameCase{1, 4, 8}, NewGameCase{3, 5, 12}),
                         [](const ::testing::TestParamInfo<NewGameCase>& info) {
                           // Test names are built from the level, as Level1 and Level3.
                           return "Level" + std::to_string(info.param.level);
                         });

TEST(NewGame, SameSeedDealsTheSameGame) {
  RecordingHooks hooks;
  Game first{SmallTable().Table(), hooks, {}};
  Game second{SmallTable().Table(), hooks, {}};
  hooks.Read(NewGame(first, 7));
  hooks.Read(NewGame(second, 99));
  // Dealing seed 99 first must leave no trace: reseeding with 7 gives the same board, list and
  // next colour as the first game.
  hooks.Read(NewGame(second, 7));
  EXPECT_EQ(first.State.Board.Chars, second.State.Board.Chars);
  EXPECT_EQ(first.State.Board.Colours, second.State.Board.Colours);
  EXPECT_EQ(first.State.TargetList, second.State.TargetList);
  EXPECT_EQ(first.State.NextColour, second.State.NextColour);
}

// Pool capacity, characters already in the pool, and the number of idioms the refill should add.
struct RefillCase {
  int capacity;
  int poolBefore;
  int idiomsAdded;
};

TEST(RefillTargets, AddsWholeIdiomsWhileFourMoreCharactersFit) {
  // Each idiom adds four characters while the total stays within capacity. A pool of 0 at capacity
  // 8 takes two (4, then 8); 7 at capacity 10 takes none, since 11 would exceed 10; 6 at capacity
  // 10 takes one and reaches 10.
  for (const RefillCase& c : {RefillCase{8, 0, 2}, RefillCase{12, 0, 3}, RefillCase{10, 7, 0},
                              RefillCase{10, 6, 1}, RefillCase{8, 4, 1}, RefillCase{8, 5, 0}}) {
    SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", pool " + std::to_string(c.poolBefore));
    RecordingHooks hooks;
    Game game{SmallTable().Table(), hooks, {}};
    game.State.PoolCapacity = c.capacity;
    // Filler 口 entries take up pool room without belonging to any listed idiom.
    for (int i = 0; i < c.poolBefore; ++i) game.State.CharacterPool.Append(testing::Char("口"), 1);
    RefillTargets(game, hooks.Turn);
    EXPECT_EQ(game.State.TargetList.size(), static_cast<std::size_t>(c.idiomsAdded));
    EXPECT_EQ(game.State.CharacterPool.Count, c.poolBefore + 4 * c.idiomsAdded);
    // The list is reported once when it grows and not at all when it stays the same.
    EXPECT_EQ(hooks.Lines("targets").size(), c.idiomsAdded > 0 ? 1U : 0U);
  }
}

TEST(RefillTargets, EntryAndItsPoolCharactersShareTheColourThatRunsFromSevenToOne) {
  RecordingHooks hooks;
  Game game{SmallTable().Table(), hooks, {}};
  // Colours wrap from 7 to 1, so the two idioms get 7 and 1 and the next colour becomes 2.
  game.State.NextColour = 7;
  RefillTargets(game, hooks.Turn);
  ASSERT_EQ(game.State.TargetList.size(), 2U);
  EXPECT_EQ(game.State.NextColour, 2);
  const auto& table = SmallTable().Table();
  for (std::size_t e = 0; e < 2; ++e) {
    const TargetEntry& entry = game.State.TargetList[e];
    EXPECT_EQ(entry.Colour, e == 0 ? 7 : 1);
    ASSERT_GE(entry.Record, 0);
    ASSERT_LT(entry.Record, table.RecordCount());
    for (std::size_t p = 0; p < 4; ++p) {
      // Entry e owns pool slots 4e to 4e + 3, which hold its record's characters in order.
      EXPECT_EQ(game.State.CharacterPool.Chars[e * 4 + p],
                table.Character(entry.Record, static_cast<int>(p)));
      EXPECT_EQ(game.State.CharacterPool.Colours[e * 4 + p], entry.Colour);
    }
  }
}

// A consistent mid-game state, which each case then breaks in one way.
GameState SoundState() {
  GameState state;
  state.Board = testing::DrawBoard({{0, "一心"}});
  // Six pool entries fit a capacity of 8, since the pool may sit up to four below capacity.
  for (int i = 0; i < 6; ++i) state.CharacterPool.Append(testing::Char("意"), 2);
  state.TargetList = {Entry("一心一意", 1), Entry("安邦定国", 2)};
  state.PoolAtLevelChange = state.PoolCapacity;
  state.SelectedCell = 1;
  // Orthogonal single steps: (0, 1) to (1, 1) to (1, 2).
  state.MovePath = {CellOf(0, 1), CellOf(1, 1), CellOf(1, 2)};
  return state;
}

TEST(IsConsistent, NamesEachBrokenInvariant) {
  ASSERT_EQ(SoundState().BrokenInvariant(), std::nullopt);
  struct Breakage {
    const char* what;
    void (*apply)(GameState&);
    Invariant broken;
  };
  // Each case breaks one rule of the sound state; for example, a pool of 9 exceeds capacity 8, and
  // 3 falls below 8 − 4.
  const Breakage breakages[] = {
      {"colour on an empty cell", [](GameState& s) { s.Board.Colours[5] = 3; }, Invariant::Board},
      {"bead without colour", [](GameState& s) { s.Board.Colours[0] = 0; }, Invariant::Board},
      {"bead colour 8", [](GameState& s) { s.Board.Colours[1] = 8; }, Invariant::Board},
      {"pool above capacity", [](GameState& s) { s.CharacterPool.Count = 9; }, Invariant::CharacterPool},
      {"pool below capacity - 4", [](GameState& s) { s.CharacterPool.Count = 3; }, Invariant::CharacterPool},
      {"pool colour 0", [](GameState& s) { s.CharacterPool.Colours[2] = 0; }, Invariant::CharacterPool},
      {"entry without a record", [](GameState& s) { s.TargetList[0].Record = -1; }, Invariant::TargetList},
      {"entry colour 8", [](GameState& s) { s.TargetList[1].Colour = 8; }, Invariant::TargetList},
      {"diagonal step",
       [](GameState& s) {
         s.MovePath = {CellOf(0, 1), CellOf(1, 2)};
       },
       Invariant::MovePath},
      {"path leaves the board",
       [](GameState& s) {
         // CellCount + 4 is 85, past the last cell, 80.
         s.MovePath = {CellOf(8, 4), CellCount + 4};
       },
       Invariant::MovePath},
      {"selected cell 81", [](GameState& s) { s.SelectedCell = 81; }, Invariant::SelectedCell},
      {"next colour 0", [](GameState& s) { s.NextColour = 0; }, Invariant::NextColour},
      {"level 4", [](GameState& s) { s.Level = 4; }, Invariant::Level},
      {"negative score", [](GameState& s) { s.Score = -1; }, Invariant::Score},
      {"negative bonus count", [](GameState& s) { s.BonusCount = -1; }, Invariant::BonusCount},
      {"the first of two", [](GameState& s) { s.Level = 0, s.Board.Colours[5] = 3; }, Invariant::Board},
  };
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(breakage.what);
    GameState state = SoundState();
    breakage.apply(state);
    // The last case breaks both level and board and expects Board, the first of the two to be
    // reported.
    EXPECT_EQ(state.BrokenInvariant(), breakage.broken);
    EXPECT_FALSE(state.IsConsistent());
  }
}

TEST(IsConsistent, AllowsThePoolThatALevelChangeLeaves) {
  GameState lowered = SoundState();
  // Raising to level 3 and adding six gives 12 entries, and lowering to level 1 keeps all 12
  // against capacity 8.
  SetLevel(lowered, 3);
  for (int i = 0; i < 6; ++i) lowered.CharacterPool.Append(testing::Char("意"), 2);
  SetLevel(lowered, 1);
  EXPECT_TRUE(lowered.IsConsistent()) << "12 entries at capacity 8";
  GameState raised = SoundState();
  // Only raising leaves six entries, fewer than 12 − 4, and the state still counts as consistent.
  SetLevel(raised, 3);
  EXPECT_TRUE(raised.IsConsistent()) << "6 entries at capacity 12";
  EXPECT_TRUE(GameState{}.IsConsistent()) << "before the first game";
}

}  // namespace
}  // namespace jadeink::engine
