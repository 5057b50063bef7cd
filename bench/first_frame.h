// Timing a window's opening up to its first frame, for the benchmarks of dialogs.
#pragma once

#include <benchmark/benchmark.h>

#include <QWidget>

namespace jadeink::bench {

// Shows `window` up to its first frame, timed; hides it again untimed, so that the next
// iteration shows it anew.
void ShowFirstFrame(benchmark::State& state, QWidget& window);

}  // namespace jadeink::bench
