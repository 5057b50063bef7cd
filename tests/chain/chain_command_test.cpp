// jadeink --chain through the command dispatch: the dialog's text, its options and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"
#include "cli/command_run.h"

namespace jadeink::cli {
namespace {

const char* const Greedy = "总共3个\n  我负子戴 戴高帽子 子丑寅卯\n";
const char* const FirstOnly = "总共1个\n  我负子戴\n";

TEST(ChainCommand, OptionTextsAreReadAsTheDialogReadsItsEdits) {
  const struct {
    std::vector<std::string> words;
    const char* out;
  } cases[] = {
      {{"--chain", "我", "--seconds", "0"}, Greedy},
      {{"--seconds", "", "--chain", " 我 "}, Greedy},  // empty time; the start trimmed
      {{"--chain", "我", "--seconds", "-5"}, Greedy},  // negative: already passed, even at tick 0
      {{"--chain", "我", "--seconds", "soon"}, Greedy},
      {{"--chain", "我", "--max", "1"}, FirstOnly},
      {{"--chain", "我", "--max", ""}, FirstOnly},
      {{"--chain", "我", "--max", "-2x"}, FirstOnly},
      {{"--chain", "我", "--seconds", "0", "--max", "2"}, "总共2个\n  我负子戴 戴高帽子\n"},
      {{"--chain", "", "--seconds", "0"}, "总共0个\n \n"},
      {{"--chain", "Z"}, "总共0个\n \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const CommandRun run = RunCommand(c.words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(ChainCommand, BadArgumentsExitWithUsageStatus) {
  const struct {
    std::vector<std::string> words;
    const char* message;
  } cases[] = {
      {{"--chain"}, "--chain needs a start character"},
      {{"--chain", "我", "--seconds"}, "--seconds needs a number of seconds"},
      {{"--chain", "我", "--max"}, "--max needs a number of idioms"},
      {{"--chain", "我", "--fast"}, "unexpected argument --fast"},
      {{"--chain", "我", "extra"}, "unexpected argument extra"},
      {{"--chain", "\xCE\xD2"}, "is not UTF-8 text that GBK can encode"},  // GBK bytes, not UTF-8
      {{"--chain", "😀"}, "is not UTF-8 text that GBK can encode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun run = RunCommand(c.words);
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace jadeink::cli
