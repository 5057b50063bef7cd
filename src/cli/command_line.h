// The command line of jadeink: its commands, --help, --version and the usage, read with CLI11.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "cli/command.h"

namespace jadeink::cli {

inline constexpr int ExitUsage = 2;

// The commands that need no window, in the order the usage lists them. A program with a window
// adds its own after these.
std::vector<Command> HeadlessCommands();

// Reads the arguments against the commands. --help prints the usage (or, after a command's
// option, that command's options) on `out` and --version "jadeink <version>", both with status 0;
// a command runs and gives its status; wrong arguments print a message naming the argument and
// the usage on `err` and give ExitUsage. Nothing when there is no argument: the game starts.
std::optional<int> RunCommandLine(const std::vector<Command>& commands, CommandContext& context);

void PrintUsage(const std::vector<Command>& commands, std::ostream& stream);

}  // namespace jadeink::cli
