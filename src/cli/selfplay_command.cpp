// The selfplay command: its options, the run over N games, and the per-game and total lines.
#include "cli/selfplay_command.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <variant>

#include "cli/builtin_table.h"
#include "cli/command_line.h"
#include "cli/selfplay_game.h"
#include "engine/game.h"

namespace jadeink::cli {
namespace {

constexpr long long MaxGames = 1000000;
constexpr int ExitTraceError = 1;

int UsageError(const std::string& message, std::ostream& err) {
  err << "jadeink: " << message << '\n';
  PrintUsage(err);
  return ExitUsage;
}

// The option's number, or nothing when absent; a usage error (as text) when it is malformed.
std::variant<std::optional<long long>, std::string> NumberOption(const Arguments& arguments,
                                                                 std::string_view option, long long low,
                                                                 long long high) {
  if (!arguments.Has(option)) return std::optional<long long>();
  const auto text = arguments.Value(option);
  const auto value = text ? ParseNumber(*text, low, high) : std::nullopt;
  if (!value)
    return std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
           std::to_string(high);
  return value;
}

struct Totals {
  int games = 0;
  long long turns = 0, idioms = 0, bonuses = 0, scoreSum = 0;
  int best = 0;

  void Add(const GameTally& tally) {
    ++games, turns += tally.turns, idioms += tally.idioms, bonuses += tally.bonuses, scoreSum += tally.score;
    best = std::max(best, tally.score);
  }
};

void PrintGame(std::ostream& out, int number, const GameTally& tally) {
  out << "game " << number << ": score " << tally.score << ", turns " << tally.turns << ", idioms cleared "
      << tally.idioms << ", bonuses spent " << tally.bonuses << '\n';
}

void PrintTotals(std::ostream& out, const Totals& totals, double seconds) {
  std::ostringstream mean;
  mean << std::fixed << std::setprecision(2) << static_cast<double>(totals.scoreSum) / totals.games;
  out << "total: games " << totals.games << ", turns " << totals.turns << ", idioms cleared " << totals.idioms
      << ", bonuses spent " << totals.bonuses << ", mean score " << mean.str() << ", best score "
      << totals.best << '\n';
  out << "turns per second: " << static_cast<long long>(seconds > 0 ? totals.turns / seconds : 0) << '\n';
}

std::uint64_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

int RunSelfplay(const dictionary::IdiomTable& table, const SelfplayOptions& options, std::ostream& out,
                std::ostream& err) {
  SelfplayRecorder recorder;
  engine::Game game{table, recorder, {}};
  recorder.Attach(game.State);
  if (options.level) engine::SetLevel(game.State, *options.level);
  std::optional<TraceWriter> trace;
  if (options.trace) trace.emplace(*options.trace, table);
  Totals totals;
  const auto start = std::chrono::steady_clock::now();
  for (int number = 1; number <= options.games; ++number) {
    const auto result =
        PlaySelfplayGame(game, recorder, GameSeed(options.seed, number), number, trace ? &*trace : nullptr);
    if (const auto* broken = std::get_if<BrokenInvariant>(&result)) {
      err << "jadeink: the game state broke an invariant after step " << broken->step << " of game " << number
          << " (run seed " << options.seed << ")\n";
      return ExitInvariantBroken;
    }
    PrintGame(out, number, std::get<GameTally>(result));
    totals.Add(std::get<GameTally>(result));
  }
  PrintTotals(out, totals, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}

int SelfplayCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto unknown = arguments.Unknown({}, {"--selfplay", "--seed", "--level", "--trace"});
  if (!unknown.empty()) return UsageError("unexpected argument " + unknown.front(), err);
  const auto games = NumberOption(arguments, "--selfplay", 1, MaxGames);
  const auto seed = NumberOption(arguments, "--seed", 0, std::numeric_limits<long long>::max());
  const auto level = NumberOption(arguments, "--level", 1, 3);
  for (const auto* option : {&games, &seed, &level})
    if (const auto* message = std::get_if<std::string>(option)) return UsageError(*message, err);
  if (arguments.Has("--trace") && !arguments.Value("--trace"))
    return UsageError("--trace needs a file name", err);
  SelfplayOptions options;
  options.games = static_cast<int>(*std::get<0>(games));
  options.seed = std::get<0>(seed) ? static_cast<std::uint64_t>(*std::get<0>(seed)) : ClockSeed();
  if (std::get<0>(level)) options.level = static_cast<int>(*std::get<0>(level));
  std::ofstream traceFile;
  if (const auto path = arguments.Value("--trace")) {
    traceFile.open(*path, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      err << "jadeink: cannot write the trace file " << *path << '\n';
      return ExitTraceError;
    }
    options.trace = &traceFile;
  }
  const std::optional<dictionary::IdiomTable> table = LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  const int status = RunSelfplay(*table, options, out, err);
  if (options.trace && !traceFile.flush()) {
    err << "jadeink: writing the trace file " << *arguments.Value("--trace") << " failed\n";
    return ExitTraceError;
  }
  return status;
}

}  // namespace jadeink::cli
