// The headless commands of jadeink (no window): each is an option that selects it.
#pragma once

#include <optional>
#include <ostream>

#include "cli/arguments.h"

namespace jadeink::cli {

inline constexpr int ExitUsage = 2;

// Runs the headless command that the arguments name and returns its exit status; nothing when
// they name none (the caller then starts the window).
std::optional<int> RunHeadlessCommand(const Arguments& arguments, std::ostream& out, std::ostream& err);

// The usage text listing every command, the headless ones and those of the window program.
void PrintUsage(std::ostream& err);

}  // namespace jadeink::cli
