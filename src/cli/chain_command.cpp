// --chain: the chain dialog's search and result text, from the command line.
#include "cli/chain_command.h"

#include <optional>
#include <string>
#include <string_view>

#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/millisecond_clock.h"
#include "chain/result_text.h"
#include "cli/builtin_table.h"
#include "cli/command_line.h"
#include "dictionary/gbk.h"

namespace jadeink::cli {
namespace {

int UsageError(std::string_view message, std::ostream& err) {
  err << "jadeink: " << message << '\n';
  PrintUsage(err);
  return ExitUsage;
}

// The option's text, or the edit's initial text when the option is absent; nothing when the
// option is the last word and so has no text.
std::optional<std::string> OptionText(const Arguments& arguments, std::string_view option,
                                      std::string_view initial) {
  if (!arguments.Has(option)) return std::string(initial);
  return arguments.Value(option);
}

}  // namespace

int ChainCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> start = arguments.Value("--chain");
  if (!start) return UsageError("--chain needs a start character", err);
  const auto unknown = arguments.Unknown({}, {"--chain", "--seconds", "--max"});
  if (!unknown.empty()) return UsageError("unexpected argument " + unknown.front(), err);
  const std::optional<std::string> seconds = OptionText(arguments, "--seconds", "10");
  if (!seconds) return UsageError("--seconds needs a number of seconds", err);
  const std::optional<std::string> maxCount = OptionText(arguments, "--max", "9999");
  if (!maxCount) return UsageError("--max needs a number of idioms", err);
  std::optional<std::string> gbkStart = dictionary::Utf8ToGbk(*start);
  if (!gbkStart) {
    err << "jadeink: the start \"" << *start << "\" is not UTF-8 text that GBK can encode\n";
    return ExitUsage;
  }
  const std::optional<dictionary::IdiomTable> table = LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  chain::SteadyMillisecondClock clock;
  chain::ChainSearch search(*table, clock);
  const chain::ChainOutcome outcome =
      chain::RunChainRequest(search, *table, {std::move(*gbkStart), *seconds, *maxCount});
  out << chain::ResultTextUtf8(*table, outcome.idioms, chain::LineBreak::Lf) << '\n';
  return 0;
}

}  // namespace jadeink::cli
