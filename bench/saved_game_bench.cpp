// The kept game's figures: one save after a turn (JSON, write, flush to disk, rename) and one load
// at the start (read, parse, check), of a game well under way.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "cli/selfplay_player.h"
#include "engine/operations.h"
#include "saved_game/store/game_keeper.h"
#include "support/shipped_table.h"

namespace {

using namespace jadeink;

// A game eighty steps into play, its target list as long as play makes it.
engine::GameState GameUnderWay() {
  engine::GameHooks hooks;
  engine::Game game{testing::ShippedTable(), hooks, {}};
  engine::NewGame(game, 4242);
  cli::SelfplayPlayer player(4242);
  for (int step = 0; step < 80; ++step) {
    const std::optional<cli::PlayerChoice> choice = player.Choose(game);
    if (!choice) break;
    cli::PlayChoice(game, *choice);
  }
  return game.State;
}

saved_game::store::GameKeeper Keeper(const QTemporaryDir& folder) {
  return saved_game::store::GameKeeper(folder.path(), testing::ShippedTable(), [](const QString&) {});
}

void BM_SaveGame(benchmark::State& state) {
  const engine::GameState game = GameUnderWay();
  QTemporaryDir folder;
  saved_game::store::GameKeeper keeper = Keeper(folder);
  for (auto _ : state) benchmark::DoNotOptimize(keeper.Save(game));
  state.counters["listed"] = static_cast<double>(game.TargetList.size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_ResumeGame(benchmark::State& state) {
  QTemporaryDir folder;
  Keeper(folder).Save(GameUnderWay());
  for (auto _ : state) benchmark::DoNotOptimize(Keeper(folder).Resume());
}
BENCHMARK(BM_ResumeGame)->Unit(benchmark::kMillisecond);

}  // namespace
