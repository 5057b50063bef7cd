// Each observing hook handed to the main window's method that answers it.
#include "main/window_hooks.h"

#include "main/main_window.h"

namespace jadeink::main {

void WindowHooks::IdiomCleared(int record) { window_.IdiomCleared(record); }

// The state is the turn's end as soon as the operation returns, before its record has played, so
// a window closed during the animations keeps the finished turn.
void WindowHooks::TurnEnded() { window_.KeepGame(); }

}  // namespace jadeink::main
