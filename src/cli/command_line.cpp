// Dispatch to the headless commands by their selecting option.
#include "cli/command_line.h"

#include <array>
#include <string_view>

#include "cli/chain_command.h"
#include "cli/commands.h"
#include "cli/dictionary_commands.h"
#include "cli/selfplay_command.h"

namespace jadeink::cli {
namespace {

struct Command {
  std::string_view option;
  CommandFunction run;
  std::string_view usage;
};

const std::array<Command, 4> Commands{{
    {"--dump-table", &DumpTableCommand, "--dump-table                       every idiom record: index, idiom, pinyin, explanation"},
    {"--lookup", &LookupCommand, "--lookup FOUR                      the idiom of these four characters (any order)"},
    {"--chain", &ChainCommand, "--chain START [--seconds S] [--max N]  the idiom chain from START, as the chain dialog lists it"},
    {"--selfplay", &SelfplayCommand, "--selfplay N [--seed S] [--level L] [--trace FILE]  N games by the built-in player"},
}};

}  // namespace

std::optional<int> RunHeadlessCommand(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  for (const Command& command : Commands)
    if (arguments.Has(command.option)) return command.run(arguments, out, err);
  return std::nullopt;
}

void PrintUsage(std::ostream& err) {
  err << "usage: jadeink [command]\n"
         "  (no command)                       start the game\n";
  for (const Command& command : Commands) err << "  " << command.usage << '\n';
}

}  // namespace jadeink::cli
