// The commands of the window program: the headless ones, and options that start the window or
// the music device for a purpose other than play.
#pragma once

#include <vector>

#include "cli/command.h"

namespace jadeink::main {

// Every command of the window program, in the order the usage lists them.
std::vector<cli::Command> ProgramCommands();

}  // namespace jadeink::main
