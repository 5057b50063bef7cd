// The command line around the commands: --help, --version, and arguments that name no command.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <regex>

#include "cli/command_run.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

// Both spellings must print the whole usage, with each headless command's option followed by its
// synopsis, and leave err empty.
TEST(CommandLine, HelpPrintsTheUsageWithEveryCommandAndExitsZero) {
  for (const char* help : {"--help", "-h"}) {
    const CommandRun run = RunCommand({help});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    EXPECT_NE(run.out.find("Usage: jadeink"), std::string::npos);
    for (const Command& command : HeadlessCommands())
      EXPECT_NE(run.out.find(command.option + ' ' + command.synopsis), std::string::npos) << command.option;
  }
}

// Help after a command and its idiom prints that command's options and value ranges.
TEST(CommandLine, HelpAfterACommandListsThatCommandsOptions) {
  const CommandRun run = RunCommand({"--chain", "我", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--seconds S"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("a whole number from 1 to 9999"), std::string::npos) << run.out;
}

// --help right after a command's option, or in the place of an option's value, is the call for help and
// never the idiom, the count or the file name that option takes.
TEST(CommandLine, HelpAnywhereAfterACommandPrintsThatCommandsHelp) {
  // Each headless command is paired with both help spellings. The three extra lines put help where
  // an option expects its value.
  std::vector<std::vector<std::string>> lines;
  for (const Command& command : HeadlessCommands())
    for (const char* help : {"--help", "-h"}) lines.push_back({command.option, help});
  lines.push_back({"--speak", "一心一意", "--wav", "--help"});
  lines.push_back({"--selfplay", "2", "--trace", "-h"});
  lines.push_back({"--chain", "我", "--seconds", "--help"});
  for (const std::vector<std::string>& words : lines) {
    SCOPED_TRACE(words.front() + ' ' + words.back());
    const CommandRun run = RunCommand(words);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_NE(run.out.find("Usage: jadeink"), std::string::npos) << run.out;
    // The command's own option must appear in the help. The check below rules out the whole usage
    // having been printed instead.
    EXPECT_NE(run.out.find(words.front()), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Commands:"), std::string::npos) << "the whole usage instead:\n" << run.out;
  }
}

// The name is followed by a space, at least two dot-separated numbers and one newline.
TEST(CommandLine, VersionPrintsTheProgramsNameAndVersion) {
  const CommandRun run = RunCommand({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(std::regex_match(run.out, std::regex("jadeink [0-9]+(\\.[0-9]+)+\n"))) << run.out;
}

// For "--level 2" the word named in the error is "2", the last one.
TEST(CommandLine, WordsThatNameNoCommandAreAUsageError) {
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--bogus"}, {"play"}, {"-x"}, {"--level", "2"}}) {
    SCOPED_TRACE(words.front());
    const CommandRun run = RunCommand(words);
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_TRUE(run.err.starts_with("jadeink: ")) << run.err;
    EXPECT_NE(run.err.find(words.back()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage: jadeink"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
  // No words at all give no status, which means the game.
  EXPECT_EQ(RunCommand({}).status, std::nullopt);
}

// The usage and the argument errors reach the player through the installed translator; this
// one puts every text it is given in brackets, so that a text left out shows unbracketed.
TEST(CommandLine, UsageAndArgumentErrorsGoThroughTheTranslator) {
  // The translator is installed globally and reset right after the runs, so a failing check below
  // cannot leave later tests bracketed.
  texts::SetTranslator([](const char*, const char* text) { return '[' + std::string(text) + ']'; });
  const CommandRun help = RunCommand({"--help"});
  const CommandRun chainHelp = RunCommand({"--chain", "我", "--help"});
  const CommandRun wrong = RunCommand({"--chain", "我", "--seconds", "x"});
  const CommandRun notFound = RunCommand({"--lookup", "一一一一"});
  const CommandRun excluded = RunCommand({"--chain", "我", "--longest", "--max", "3"});
  const CommandRun missing = RunCommand({"--lookup"});
  const CommandRun extra = RunCommand({"--selfplay", "1", "2"});
  texts::SetTranslator({});
  // Labels and placeholders are translated on their own, apart from the program name, so
  // "[OPTIONS]" comes back bracketed twice.
  for (const char* shown :
       {"[Usage]: jadeink [[OPTIONS]]", "[Options]:", "[print this usage and exit]",
        "[Commands]:", "[every idiom of the built-in table, one per line]", "[Exit status: "})
    EXPECT_NE(help.out.find(shown), std::string::npos) << shown << '\n' << help.out;
  for (const char* shown :
       {"[how long the search may run]", "[Excludes]: --longest", "[print this usage and exit]"})
    EXPECT_NE(chainHelp.out.find(shown), std::string::npos) << shown << '\n' << chainHelp.out;
  // The message and the range it names are translated separately, so the range is nested inside
  // the outer brackets.
  EXPECT_NE(wrong.err.find("[needs [a whole number from 0 to 86400], not 'x']"), std::string::npos)
      << wrong.err;
  // The parser's own errors too.
  EXPECT_TRUE(excluded.err.starts_with("jadeink: [--max excludes --longest]\n")) << excluded.err;
  EXPECT_TRUE(missing.err.starts_with("jadeink: [--lookup: 1 required FOUR missing]\n")) << missing.err;
  EXPECT_TRUE(extra.err.starts_with("jadeink: [The following argument was not expected: 2]\n")) << extra.err;
  // The whole error output is exactly one bracketed line after the prefix.
  EXPECT_EQ(notFound.err, "jadeink: [no idiom consists of the characters of \"一一一一\"]\n");
}

}  // namespace
}  // namespace jadeink::cli
