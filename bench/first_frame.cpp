// Timing a window's opening up to its first frame, for the benchmarks of dialogs.
#include "first_frame.h"

#include <QApplication>

namespace jadeink::bench {

void ShowFirstFrame(benchmark::State& state, QWidget& window) {
  window.show();
  QApplication::processEvents();
  state.PauseTiming();
  window.hide();
  QApplication::processEvents();
  state.ResumeTiming();
}

}  // namespace jadeink::bench
