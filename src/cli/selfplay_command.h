// --selfplay N [--seed S] [--level L] [--trace FILE]: whole games played headless by our player.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "cli/command.h"
#include "dictionary/idiom_table.h"

namespace jadeink::cli {

inline constexpr int ExitInvariantBroken = 3;

struct SelfplayOptions {
  int games = 1;
  std::uint64_t seed = 0;
  std::optional<int> level;  // the level command before the first game
  std::ostream* trace = nullptr;
};

// Plays the games and prints a line per game, the totals, then the speed on a line of its own.
// Returns the exit status: 0, or ExitInvariantBroken after a message on `err`.
int RunSelfplay(const dictionary::IdiomTable& table, const SelfplayOptions& options, std::ostream& out,
                std::ostream& err);

CommandRunner DeclareSelfplay(CLI::App& app);

}  // namespace jadeink::cli
