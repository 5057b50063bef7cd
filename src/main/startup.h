// The program's start-up sequence: the application, its windows in order, the loop, the exit.
#pragma once

#include <memory>

#include "main/main_window.h"

namespace jadeink::main {

inline constexpr char ApplicationTitle[] = "翰墨方阵";

// The windows that live from start-up to the end of the program. The high-score dialog, the
// About box and the idiom chain dialog join after A, in that order, created hidden.
struct ProgramWindows {
  std::unique_ptr<TA> A;
};

// Sets the application's title and icon, as start-up and the screenshot need.
void SetUpApplication();

ProgramWindows CreateWindows(TA::Options options);

// Runs the game until the main window has closed. An error that escapes start-up is shown in a
// message box and ends the program with status 1.
int RunWindowProgram(int& argc, char** argv);

}  // namespace jadeink::main
