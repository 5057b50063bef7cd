// Draw time of the board animations' frames, with the pause between frames left out, and how long
// the window's thread keeps a request waiting while a turn plays on the real clock.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/game_state.h"
#include "engine/turn_record.h"
#include "qt_application.h"
#include "view/bead_images.h"
#include "view/board_view.h"
#include "view/turn_playback.h"

namespace {

using namespace jadeink;

// A shown board on the offscreen platform, whose playback's pauses do nothing.
struct BenchBoard {
  BenchBoard() : view(images, nullptr), playback(new view::TurnPlayback(view)) {
    images.PrepareBeadImages();
    playback->SetPause([](int) {});
    for (int cell = 0; cell < engine::CellCount; cell += 3) {
      board.Chars[static_cast<std::size_t>(cell)] = 0xBBD2;  // 一
      board.Colours[static_cast<std::size_t>(cell)] = cell % 7 + 1;
    }
    view.show();
    view.ShowBoard(board);
  }

  engine::Board board;
  view::BeadImages images;
  view::BoardView view;
  view::TurnPlayback* playback;  // the view's child
};

void BM_AppearFrameOfEightCells(benchmark::State& state) {
  bench::EnsureQtApplication();
  BenchBoard board;
  engine::CellBeads beads;
  for (int cell = 0; cell < 24; cell += 3) beads.push_back({cell, board.board.At(cell)});
  engine::TurnRecord appear;
  appear.Add(engine::BeadsDealt{beads});
  for (auto _ : state) board.playback->Play(appear);
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 19,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppearFrameOfEightCells)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MoveStep(benchmark::State& state) {
  bench::EnsureQtApplication();
  BenchBoard board;
  bool right = true;
  for (auto _ : state) {
    const engine::CellIndex from = engine::CellOf(4, right ? 4 : 5);
    const engine::CellIndex to = engine::CellOf(4, right ? 5 : 4);
    for (const int offset : {0, 9, 18, 27}) board.view.DrawStepFrame({0xBBD2, 3}, from, to, offset);
    board.view.LandStep({0xBBD2, 3}, from, to);
    right = !right;
  }
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 4,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a request from outside (a screen reader's, a repaint, the close) waits for the window's
// thread while a vanish of a whole board's beads plays on the real clock: a request is posted, and
// as soon as it is answered the next one, until the animation has played. Reports the longest and
// the mean wait of each playback, in milliseconds.
void BM_RequestWaitDuringVanish(benchmark::State& state) {
  bench::EnsureQtApplication();
  BenchBoard board;
  board.playback->SetPause(nullptr);
  engine::CellBeads beads;
  for (int cell = 0; cell < engine::CellCount; cell += 3) beads.push_back({cell, board.board.At(cell)});
  engine::TurnRecord vanish;
  vanish.Add(engine::BeadsVanished{beads});
  double longest = 0;
  double total = 0;
  long requests = 0;
  for (auto _ : state) {
    board.view.ShowBoard(board.board);
    board.playback->Play(vanish);
    while (board.playback->Playing()) {
      QElapsedTimer waited;
      waited.start();
      bool answered = false;
      QTimer::singleShot(0, [&answered] { answered = true; });
      while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      const double milliseconds = static_cast<double>(waited.nsecsElapsed()) / 1e6;
      longest = std::max(longest, milliseconds);
      total += milliseconds;
      ++requests;
    }
  }
  state.counters["longest_wait_ms"] = longest;
  state.counters["mean_wait_ms"] = requests > 0 ? total / static_cast<double>(requests) : 0;
}
BENCHMARK(BM_RequestWaitDuringVanish)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
