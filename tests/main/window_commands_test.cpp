// The program's own commands reach their runners and show in the usage.
#include "main/window_commands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace jadeink::main {
namespace {

TEST(WindowCommands, PlayMusicIsDispatchedAndListedInTheUsage) {
  int argc = 1;
  char name[] = "jadeink";
  char* argv[] = {name, nullptr};
  std::ostringstream err;
  EXPECT_EQ(RunWindowCommand(argc, argv, cli::Arguments({"--play-music"}), err), 2);  // no file named
  EXPECT_NE(err.str().find("--play-music FILE"), std::string::npos);

  std::ostringstream usage;
  PrintUsage(usage);
  EXPECT_NE(usage.str().find("--play-music FILE [--seconds N]"), std::string::npos);
  EXPECT_EQ(RunWindowCommand(argc, argv, cli::Arguments({"--level", "2"}), err), std::nullopt);
}

}  // namespace
}  // namespace jadeink::main
