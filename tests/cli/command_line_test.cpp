// The command line around the commands: --help, --version, and arguments that name no command.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <regex>

#include "cli/command_run.h"

namespace jadeink::cli {
namespace {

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

TEST(CommandLine, HelpAfterACommandListsThatCommandsOptions) {
  const CommandRun run = RunCommand({"--chain", "我", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--seconds S"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("a whole number from 1 to 9999"), std::string::npos) << run.out;
}

TEST(CommandLine, VersionPrintsTheProgramsNameAndVersion) {
  const CommandRun run = RunCommand({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(std::regex_match(run.out, std::regex("jadeink [0-9]+(\\.[0-9]+)+\n"))) << run.out;
}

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
  EXPECT_EQ(RunCommand({}).status, std::nullopt);
}

}  // namespace
}  // namespace jadeink::cli
