// The engine's speed: a ClearIdioms pass on a full board, FindPath, the deal forecast of a move, and
// selfplay turns per second.
#include <benchmark/benchmark.h>

#include <variant>

#include "cli/selfplay_game.h"
#include "engine/deal_forecast.h"
#include "engine/operations.h"
#include "engine/path_search.h"
#include "engine/turn_steps.h"
#include "support/shipped_table.h"

namespace {

using namespace jadeink;

// A full board dealt as in play from the characters of a dozen listed idioms; with `idioms`,
// that many of them also lie whole along rows.
engine::GameState FullBoard(int idioms) {
  engine::GameState state;
  engine::Random random(20261212);
  std::vector<int> records;
  for (int i = 0; i < 12; ++i) records.push_back(random.Next() % testing::ShippedTable().RecordCount());
  for (std::size_t cell = 0; cell < engine::CellCount; ++cell) {
    state.Board.Chars[cell] = testing::ShippedTable().Character(
        records[static_cast<std::size_t>(random.Next() % 12)], random.Next() % 4);
    state.Board.Colours[cell] = 1 + random.Next() % 7;
  }
  for (int row = 0; row < idioms; ++row)
    for (int p = 0; p < 4; ++p)
      state.Board.Chars[static_cast<std::size_t>(engine::CellOf(row * 3, p))] =
          testing::ShippedTable().Character(records[static_cast<std::size_t>(row)], p);
  return state;
}

void BM_ClearIdiomsFullBoardNoIdiom(benchmark::State& bench) {
  engine::GameHooks hooks;
  engine::Game game{testing::ShippedTable(), hooks, FullBoard(0)};
  engine::TurnRecord record;
  if (engine::ClearIdioms(game, record) != 0) bench.SkipWithError("the board holds an idiom");
  for (auto _ : bench) benchmark::DoNotOptimize(engine::ClearIdioms(game, record));
}
BENCHMARK(BM_ClearIdiomsFullBoardNoIdiom);

// Each pass starts from a fresh copy of the board, since a pass removes what it finds; the copy
// is part of the time.
void BM_ClearIdiomsFullBoardThreeIdioms(benchmark::State& bench) {
  engine::GameHooks hooks;
  const engine::GameState full = FullBoard(3);
  engine::Game game{testing::ShippedTable(), hooks, full};
  for (auto _ : bench) {
    game.State.Board = full.Board;
    engine::TurnRecord record;
    benchmark::DoNotOptimize(engine::ClearIdioms(game, record));
  }
}
BENCHMARK(BM_ClearIdiomsFullBoardThreeIdioms);

void BM_FindPathEmptyBoard(benchmark::State& bench) {
  engine::Board board;
  board.Chars[static_cast<std::size_t>(engine::CellOf(4, 4))] = 0xB0A1;
  engine::PathSearch search;
  for (auto _ : bench) benchmark::DoNotOptimize(search.FindPath(board, 4, 4, 0, 8));
}
BENCHMARK(BM_FindPathEmptyBoard);

// Two beads in three, with a winding free path from corner to corner.
void BM_FindPathCrowdedBoard(benchmark::State& bench) {
  engine::Board board;
  engine::Random random(7);
  for (std::size_t cell = 0; cell < engine::CellCount; ++cell)
    if (random.Next() % 3 != 0) board.Chars[cell] = 0xB0A1;
  for (int row = 0; row < engine::BoardSide; ++row) {
    const int column = row % 2 == 0 ? 0 : 8;
    for (int c = 0; c < engine::BoardSide; ++c)
      if (row % 2 == 0 || c == column) board.Chars[static_cast<std::size_t>(engine::CellOf(row, c))] = 0;
  }
  board.Chars[0] = 0xB0A1;
  engine::PathSearch search;
  if (!search.FindPath(board, 0, 0, 8, 8)) bench.SkipWithError("no path on the crowded board");
  for (auto _ : bench) benchmark::DoNotOptimize(search.FindPath(board, 0, 0, 8, 8));
}
BENCHMARK(BM_FindPathCrowdedBoard);

// What the window pays before each release to know whether the move will deal (and so whether to
// ask the notebook for the due idioms): a move of a new game tried on a copy of it.
void BM_WouldDealMove(benchmark::State& bench) {
  engine::GameHooks hooks;
  engine::Game game{testing::ShippedTable(), hooks, {}};
  engine::NewGame(game, 2026);
  engine::CellIndex bead = 0;
  while (game.State.Board.IsEmpty(bead)) ++bead;
  engine::CellIndex target = engine::CellCount - 1;
  while (!game.State.Board.IsEmpty(target)) --target;
  engine::PickUp(game, bead);
  engine::PreviewPath(game, target);
  if (game.State.MovePath.Empty()) bench.SkipWithError("the bead cannot reach the cell");
  const auto move = [target](engine::Game& tried) { engine::CompleteMoveTo(tried, target); };
  for (auto _ : bench) benchmark::DoNotOptimize(engine::WouldDeal(game, move));
}
BENCHMARK(BM_WouldDealMove)->Unit(benchmark::kMicrosecond);

// Whole games of the selfplay player; items are completed moves.
void BM_SelfplayTurns(benchmark::State& bench) {
  cli::SelfplayRecorder recorder;
  engine::Game game{testing::ShippedTable(), recorder, {}};
  long long turns = 0;
  int number = 0;
  for (auto _ : bench) {
    ++number;
    const auto result = cli::PlaySelfplayGame(game, recorder, cli::GameSeed(1, number), number, nullptr);
    turns += std::get<cli::GameTally>(result).turns;
  }
  bench.SetItemsProcessed(turns);
}
BENCHMARK(BM_SelfplayTurns)->Unit(benchmark::kMillisecond);

}  // namespace
