// The commands of the window program: options that start the window for a purpose other than play.
#pragma once

#include <optional>
#include <ostream>

#include "cli/arguments.h"

namespace jadeink::main {

// Runs the window command that the arguments name and returns its exit status; nothing when they
// name none. argc and argv go to the application object that the command makes.
std::optional<int> RunWindowCommand(int& argc, char** argv, const cli::Arguments& arguments,
                                    std::ostream& err);

// The usage text of the whole program: the headless commands, then the window commands.
void PrintUsage(std::ostream& err);

}  // namespace jadeink::main
