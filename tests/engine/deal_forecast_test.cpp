// WouldDeal against the operation itself: over seeded random play, the forecast is true exactly when
// the operation then appends to the list, and the forecast leaves the game as it was.
#include "engine/deal_forecast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/operations.h"
#include "engine/test_fixtures.h"

namespace jadeink::engine {
namespace {

class AppendCount final : public GameHooks {
 public:
  void TargetAppended(const TargetEntry& /*entry*/) override { ++appended; }
  int appended = 0;
};

CellIndex RandomCell(Random& random, bool occupied, const Board& board) {
  for (;;) {
    const CellIndex cell = random.Next() % CellCount;
    if (board.IsEmpty(cell) != occupied) return cell;
  }
}

// A random move (often one that cannot be made) or, now and then, a bonus on a random entry or
// none; the small table clears often, so quiet moves, clearing moves and bonuses all come up.
std::function<void(Game&)> RandomOperation(Random& random, Game& game) {
  if (random.Next() % 10 == 0) {
    const int entry = random.Next() % (static_cast<int>(game.State.TargetList.size()) + 1) - 1;
    return [entry](Game& played) { UseBonus(played, entry); };
  }
  PickUp(game, RandomCell(random, true, game.State.Board));
  const CellIndex target = RandomCell(random, false, game.State.Board);
  PreviewPath(game, target);
  return [target](Game& played) { CompleteMoveTo(played, target); };
}

TEST(WouldDeal, ForetellsExactlyTheOperationsThatDealAndTouchesNothing) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    AppendCount hooks;
    Game game{testing::SmallTable().Table(), hooks, {}};
    game.DueRecords = {0, 2, 4};  // the forecast holds none: it must not matter
    Random random(seed);
    NewGame(game, seed);
    int deals = 0;
    int quiet = 0;
    for (int step = 0; step < 400; ++step) {
      const std::function<void(Game&)> operation = RandomOperation(random, game);
      const std::uint64_t drawsBefore = game.State.Random.State();
      const bool forecast = WouldDeal(game, operation);
      ASSERT_EQ(game.State.Random.State(), drawsBefore);
      hooks.appended = 0;
      operation(game);
      ASSERT_EQ(forecast, hooks.appended > 0) << "step " << step;
      (forecast ? deals : quiet) += 1;
      if (CountEmptyCells(game.State.Board) == 0) NewGame(game, seed + static_cast<std::uint64_t>(step));
    }
    EXPECT_GT(deals, 20);
    EXPECT_GT(quiet, 20);
  }
}

}  // namespace
}  // namespace jadeink::engine
