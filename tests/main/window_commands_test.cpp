// The window program's commands reach their runners and show in the usage.
#include "main/window_commands.h"

#include <gtest/gtest.h>

#include "cli/command_run.h"

namespace jadeink::main {
namespace {

TEST(WindowCommands, AreReadAfterTheHeadlessOnesAndListedInTheUsage) {
  const cli::CommandRun help = cli::RunCommand({"--help"}, ProgramCommands());
  EXPECT_EQ(help.status, 0);
  const std::string& usage = help.out;
  EXPECT_LT(usage.find("--chain START"), usage.find("--screenshot FILE [--seed S] [--scale N]"));
  EXPECT_NE(usage.find("--play-music FILE [--seconds N]"), std::string::npos);

  const cli::CommandRun music = cli::RunCommand({"--play-music"}, ProgramCommands());  // no file named
  EXPECT_EQ(music.status, cli::ExitUsage);
  EXPECT_NE(music.err.find("--play-music"), std::string::npos);
  EXPECT_EQ(cli::RunCommand({}, ProgramCommands()).status, std::nullopt);
}

// The window program's commands take --help as the call for help too, not as the file they need.
TEST(WindowCommands, HelpAfterTheirOptionPrintsTheirHelp) {
  for (const char* option : {"--notebook-export", "--screenshot", "--play-music", "--notebook", "--stats"}) {
    SCOPED_TRACE(option);
    const cli::CommandRun run = cli::RunCommand({option, "--help"}, ProgramCommands());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_NE(run.out.find(std::string(option) + ' '), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace jadeink::main
