// jadeink --screenshot FILE [--seed S] [--scale N]: the main window with a dealt game, as a PNG.
#pragma once

#include "cli/command.h"

namespace jadeink::main {

// Starts the window off screen (the offscreen platform unless QT_QPA_PLATFORM names another),
// deals a game, saves the whole window, frame included, and returns 0; 1 when the window cannot
// start or the file cannot be written. It plays no sound. With --scale N (1 to 4) the display
// has N device pixels per pixel and the picture is N times the size.
cli::CommandRunner DeclareScreenshot(CLI::App& app);

}  // namespace jadeink::main
