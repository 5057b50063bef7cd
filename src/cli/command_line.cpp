// The headless commands' table and the reading of the arguments: the usage, or one command.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>

#include "cli/chain_command.h"
#include "cli/dictionary_commands.h"
#include "cli/fsrs_replay_command.h"
#include "cli/parse_error_text.h"
#include "cli/selfplay_command.h"
#include "cli/speak_command.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

using texts::Translate;

constexpr char ProgramName[] = "jadeink";

// The parser's own words in the help, and the help option, in the player's language.
void TranslateHelp(CLI::App& app) {
  // The formatter belongs to the app, so these labels replace CLI11's fixed section words in every
  // help that app prints, whether it lists one command's options or the whole usage.
  const auto formatter = app.get_formatter();
  formatter->label("Usage", Translate("CommandLine", "Usage"));
  formatter->label("OPTIONS", Translate("CommandLine", "OPTIONS"));
  formatter->label("REQUIRED", Translate("CommandLine", "REQUIRED"));
  formatter->label("Excludes", Translate("CommandLine", "Excludes"));
  // option_defaults only affects options added after it. Both callers therefore run TranslateHelp
  // before any command's declare or DeclareUsage, so every option lands in the translated group.
  app.option_defaults()->group(Translate("CommandLine", "Options"));
  // The help flag is replaced only so its description can be translated; -h and --help stay its
  // names.
  app.set_help_flag("-h,--help", Translate("CommandLine", "print this usage and exit"));
}

// The usage: the program's own options, then one line per command as the README lists them.
void DeclareUsage(CLI::App& app, const std::vector<Command>& commands) {
  app.description(Translate(
      "CommandLine",
      "翰墨方阵 (Jade Ink Board), a puzzle of Chinese idioms. Without a command it starts the game."));
  // When the parse meets --version, CLI11 throws CallForVersion carrying this text, and
  // RunCommandLine prints it on out with status 0.
  app.set_version_flag("--version", std::string(ProgramName) + ' ' + JADEINK_VERSION_TEXT,
                       Translate("CommandLine", "print the program's name and version and exit"));
  // Each command is declared on the usage app so the help lists it. A command without values
  // becomes a flag; any other becomes an option whose type name shows the synopsis, as in
  // "--selfplay N [--seed S] ...".
  for (const Command& command : commands) {
    CLI::Option* line = command.synopsis.empty()
                            ? app.add_flag(command.option)
                            : app.add_option(command.option)->type_name(command.synopsis);
    line->description(command.summary)->group(Translate("CommandLine", "Commands"));
  }
  app.footer(Translate(
      "CommandLine",
      "Exit status: 0 when the command did its work, 1 when it failed (no such idiom, no voice, a file\n"
      "that cannot be read or written), 2 for wrong arguments, 3 when --selfplay finds a broken game "
      "state."));
  // Widens the column of option names so the longer synopses, such as the chain's, share the
  // column instead of pushing their summaries onto separate lines.
  app.get_formatter()->column_width(46);
}

// Matches the bare option and the joined form "--lookup=..." only. "--chain-survey" does not
// select "--chain", because the next character after the prefix must be '='.
bool Selects(const Command& command, const std::string& word) {
  return word == command.option || word.starts_with(command.option + '=');
}

// The command whose option comes first among the words; nothing when none is there.
const Command* SelectedCommand(const std::vector<Command>& commands, const std::vector<std::string>& words) {
  // Words are the outer loop, so the earliest word decides whatever the table's order. In "--chain
  // X --lookup Y", --chain is selected, and --lookup then fails the parse as an option its app
  // does not know.
  for (const std::string& word : words)
    for (const Command& command : commands)
      if (Selects(command, word)) return &command;
  return nullptr;
}

// The parser would take a --help that stands where an option's value goes (--lookup --help) as that
// value; no idiom, count or file name is spelled so, so the word always asks for help.
bool AsksForHelp(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::string& word) { return word == "--help" || word == "-h"; });
}

// The message names the faulty argument first; after it comes the full usage, not the selected
// command's options, and the status is ExitUsage (2).
int UsageError(const std::vector<Command>& commands, const CLI::ParseError& error, std::ostream& err) {
  err << ProgramName << ": " << ParseErrorText(error) << '\n';
  PrintUsage(commands, err);
  return ExitUsage;
}

}  // namespace

// The order here is the order the usage lists the commands in. Each declare function is called
// only for the command that was selected.
std::vector<Command> HeadlessCommands() {
  return {
      {"--dump-table", "", Translate("CommandLine", "every idiom of the built-in table, one per line"),
       &DeclareDumpTable},
      {"--lookup", "FOUR",
       Translate("CommandLine", "the idiom the game finds for these four characters, with its explanation"),
       &DeclareLookup},
      {"--speak", "FOUR [--wav FILE]",
       Translate("CommandLine", "speaks the idiom's pinyin with the voice of espeak-ng, or writes it as WAV"),
       &DeclareSpeak},
      {"--selfplay", "N [--seed S] [--level L] [--trace FILE]",
       Translate("CommandLine", "plays N games with a simple player and prints their totals"),
       &DeclareSelfplay},
      {"--chain", "START [--seconds S] [--max N] | [--longest]",
       Translate("CommandLine", "a long idiom chain from a start character, or the longest one"),
       &DeclareChain},
      {"--chain-survey", "",
       Translate("CommandLine", "the longest chain from every start: share proven, times"),
       &DeclareChainSurvey},
      {"--fsrs-replay", "FILE",
       Translate("CommandLine",
                 "replays a review log through the review scheduler: due, stability, difficulty"),
       &DeclareFsrsReplay},
  };
}

std::optional<int> RunCommandLine(const std::vector<Command>& commands, CommandContext& context) {
  // Skips argv[0] when there is one; std::min keeps the range empty when argc is 0. With only the
  // program name, words is empty and the game starts.
  std::vector<std::string> words(context.argv + std::min(context.argc, 1), context.argv + context.argc);
  if (words.empty()) return std::nullopt;
  const Command* command = SelectedCommand(commands, words);
  // A selected command's summary becomes the app's description, so its help opens with that line.
  CLI::App app(command ? command->summary : std::string(), ProgramName);
  TranslateHelp(app);
  CommandRunner run;
  // Only one of the two declarations runs. With a command selected, the app knows just that
  // command's options, so any other command's option is an unknown argument.
  if (command)
    run = command->declare(app);
  else
    DeclareUsage(app, commands);
  // Checked before the parse because the parser would otherwise take the help word as an option's
  // value.
  if (AsksForHelp(words)) {
    context.out << app.help();
    return 0;
  }
  std::reverse(words.begin(), words.end());  // the parser takes the words last first
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    context.out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    context.out << version.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& error) {
    return UsageError(commands, error, context.err);
  }
  // An empty runner means no command was selected; returning nothing leaves the caller to act as
  // it does without arguments.
  if (!run) return std::nullopt;
  return run(context);
}

void PrintUsage(const std::vector<Command>& commands, std::ostream& stream) {
  // A fresh app with no command declared, so the usage can also be printed after a parse error or
  // by a caller outside any parse.
  CLI::App app(std::string(), ProgramName);
  TranslateHelp(app);
  DeclareUsage(app, commands);
  stream << app.help();
}

}  // namespace jadeink::cli
