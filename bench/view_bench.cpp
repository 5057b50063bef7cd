// Draw time of the board animations' frames, with the pause between frames left out.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "dictionary/idiom_table.h"
#include "engine/game.h"
#include "qt_application.h"
#include "view/bead_images.h"
#include "view/board_view.h"

namespace {

using namespace jadeink;

// A shown board on the offscreen platform whose pauses do nothing.
struct BenchBoard {
  BenchBoard()
      : table(std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(record))),
        game{table, hooks, {}},
        view(game, images, nullptr) {
    images.PrepareBeadImages();
    view.SetPause([](int) {});
    for (int cell = 0; cell < engine::CellCount; cell += 3) {
      game.State.Board.Chars[static_cast<std::size_t>(cell)] = 0xBBD2;  // 一
      game.State.Board.Colours[static_cast<std::size_t>(cell)] = cell % 7 + 1;
    }
    view.show();
    view.RepaintBoard();
  }

  std::array<std::byte, dictionary::RecordSize> record{};
  dictionary::IdiomTable table;
  engine::GameHooks hooks;
  engine::Game game;
  view::BeadImages images;
  view::BoardView view;
};

void BM_AppearFrameOfEightCells(benchmark::State& state) {
  bench::EnsureQtApplication();
  BenchBoard board;
  engine::CellBeads beads;
  for (int cell = 0; cell < 24; cell += 3) beads.push_back({cell, board.game.State.Board.At(cell)});
  for (auto _ : state) board.view.AnimateCells(beads, engine::AnimateMode::Appear);
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 19,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppearFrameOfEightCells)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MoveStep(benchmark::State& state) {
  bench::EnsureQtApplication();
  BenchBoard board;
  bool right = true;
  for (auto _ : state) {
    board.view.AnimateStep(0xBBD2, 3, 4, right ? 4 : 5, 4, right ? 5 : 4);
    right = !right;
  }
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 4,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
