// The selfplay command: its options, the run over N games, and the per-game and total lines.
#include "cli/selfplay_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "assets/builtin_table.h"
#include "cli/option_checks.h"
#include "cli/selfplay_game.h"
#include "engine/game.h"
#include "texts/translate.h"

namespace jadeink::cli {

using texts::Translate;

namespace {

// Upper bound for --selfplay, which also keeps the count within the int that RunSelfplayRequest
// narrows it to.
constexpr long long MaxGames = 1000000;
constexpr int ExitTraceError = 1;

// Running sums over all games of a run; the long long fields hold sums over up to a million games
// that an int could overflow.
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
  // The mean is printed with two decimals: scores 10 and 15 over 2 games give "12.50".
  mean << std::fixed << std::setprecision(2) << static_cast<double>(totals.scoreSum) / totals.games;
  out << "total: games " << totals.games << ", turns " << totals.turns << ", idioms cleared " << totals.idioms
      << ", bonuses spent " << totals.bonuses << ", mean score " << mean.str() << ", best score "
      << totals.best << '\n';
  // Truncated to whole turns per second; a zero elapsed time prints 0 instead of dividing by it.
  out << "turns per second: " << static_cast<long long>(seconds > 0 ? totals.turns / seconds : 0) << '\n';
}

// Milliseconds since the system clock's epoch, used as the run seed when --seed is absent; runs
// started in the same millisecond get the same seed.
std::uint64_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

// One Game and one recorder serve every game in turn, and PlaySelfplayGame deals each one anew;
// the level is set once, before the first game.
int RunSelfplay(const dictionary::IdiomTable& table, const SelfplayOptions& options, std::ostream& out,
                std::ostream& err) {
  SelfplayRecorder recorder;
  engine::Game game{table, recorder, {}};
  if (options.level) engine::SetLevel(game.State, *options.level);
  std::optional<TraceWriter> trace;
  if (options.trace) trace.emplace(*options.trace, table);
  Totals totals;
  const auto start = std::chrono::steady_clock::now();
  // Each game's seed is derived from the run seed and its number, so the same --seed gives game k
  // the same seed in every run.
  for (int number = 1; number <= options.games; ++number) {
    const auto result =
        PlaySelfplayGame(game, recorder, GameSeed(options.seed, number), number, trace ? &*trace : nullptr);
    // The first broken invariant ends the whole run: later games are not played and no totals are
    // printed.
    if (const auto* broken = std::get_if<BrokenInvariant>(&result)) {
      err << "jadeink: "
          << texts::Filled(
                 Translate("SelfplayCommand",
                           "the game state broke the invariant %4 after step %1 of game %2 (run seed %3)"),
                 {std::to_string(broken->step), std::to_string(number), std::to_string(options.seed),
                  std::string(engine::InvariantName(broken->invariant))})
          << '\n';
      return ExitInvariantBroken;
    }
    PrintGame(out, number, std::get<GameTally>(result));
    totals.Add(std::get<GameTally>(result));
  }
  PrintTotals(out, totals, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}

namespace {

// Filled by the option callbacks during parsing; the shared_ptr keeps it alive for the runner
// returned by DeclareSelfplay.
struct SelfplayRequest {
  long long games = 1;
  std::optional<long long> seed;
  std::optional<long long> level;
  std::optional<std::string> tracePath;
};

int RunSelfplayRequest(const SelfplayRequest& request, std::ostream& out, std::ostream& err) {
  SelfplayOptions options;
  options.games = static_cast<int>(request.games);
  // --seed is validated to lie from 0 upwards, so the conversion to unsigned keeps its value.
  options.seed = request.seed ? static_cast<std::uint64_t>(*request.seed) : ClockSeed();
  if (request.level) options.level = static_cast<int>(*request.level);
  std::ofstream traceFile;
  if (request.tracePath) {
    // Opened before the table loads, so an unwritable path fails before any game is played; trunc
    // discards the file's earlier content.
    traceFile.open(*request.tracePath, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      err << "jadeink: "
          << texts::Filled(Translate("SelfplayCommand", "cannot write the trace file %1"),
                           {*request.tracePath})
          << '\n';
      return ExitTraceError;
    }
    options.trace = &traceFile;
  }
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  const int status = RunSelfplay(*table, options, out, err);
  // A failed flush also catches write errors from during the games; this runs after a broken
  // invariant too, and a trace failure then replaces that exit status.
  if (options.trace && !traceFile.flush()) {
    err << "jadeink: "
        << texts::Filled(Translate("SelfplayCommand", "writing the trace file %1 failed"),
                         {*request.tracePath})
        << '\n';
    return ExitTraceError;
  }
  return status;
}

}  // namespace

CommandRunner DeclareSelfplay(CLI::App& app) {
  auto request = std::make_shared<SelfplayRequest>();
  app.add_option("--selfplay", request->games, Translate("SelfplayCommand", "how many games to play"))
      ->required()
      ->type_name("N")
      ->transform(WholeNumber(1, MaxGames));
  // Callback options leave the optional empty when the option is absent, so the defaults (clock
  // seed, no level) can be told apart.
  app.add_option_function<long long>(
         "--seed", [request](const long long& seed) { request->seed = seed; },
         Translate("SelfplayCommand", "the run's seed; the clock's by default"))
      ->type_name("S")
      ->transform(WholeNumber(0, std::numeric_limits<long long>::max()));
  app.add_option_function<long long>(
         "--level", [request](const long long& level) { request->level = level; },
         Translate("SelfplayCommand", "the level of every game"))
      ->type_name("L")
      ->transform(WholeNumber(1, 3));
  app.add_option_function<std::string>(
         "--trace", [request](const std::string& path) { request->tracePath = path; },
         Translate("SelfplayCommand", "writes every step as a JSON line to FILE"))
      ->type_name("FILE");
  // The runner reads the request only when called, after parsing has filled it in.
  return
      [request](CommandContext& context) { return RunSelfplayRequest(*request, context.out, context.err); };
}

}  // namespace jadeink::cli
