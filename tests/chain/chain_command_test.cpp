// jadeink --chain through the command line: the dialog's text, its strict options and its errors.
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/command_run.h"

namespace jadeink::cli {
namespace {

// The greedy chain from 我: a count line, then the idioms on one line, indented two spaces and
// joined by spaces, each beginning with the previous one's last character.
const char* const Greedy = "总共3个\n  我负子戴 戴高帽子 子丑寅卯\n";
// What --max 1 leaves of the same chain.
const char* const FirstOnly = "总共1个\n  我负子戴\n";

// Each case must exit with status 0 and print exactly the expected text; a start that begins no
// idiom still prints a zero count and a line holding a single space, and --longest appends a line
// saying the chain is proven.
TEST(ChainCommand, ListsTheChainTheDialogWouldList) {
  const struct {
    std::vector<std::string> words;
    const char* out;
  } cases[] = {
      {{"--chain", "我", "--seconds", "0"}, Greedy},
      {{"--seconds", "0", "--chain", " 我\t"}, Greedy},  // blanks around the start are trimmed
      {{"--chain=我", "--seconds=+0"}, Greedy},
      {{"--chain", "我", "--max", "1"}, FirstOnly},
      {{"--chain", "我", "--seconds", "0", "--max", "2"}, "总共2个\n  我负子戴 戴高帽子\n"},
      {{"--chain", "乂", "--seconds", "0"}, "总共0个\n \n"},  // a character that begins no idiom
      {{"--chain", "乂", "--longest"}, "总共0个\n \n已证明最长\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandRun run = RunCommand(c.words);
    // Stderr is printed on failure, so a rejected option shows its message.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// Each of these once ran a search with exit status 0: the dialog's lenient reading of its edits.
TEST(ChainCommand, AnythingButOneCharacterAndWholeNumbersInRangeIsAUsageError) {
  // Each case pairs the arguments with a fragment that stderr must contain; a bare option name is
  // enough where only the option is checked, as for a missing value, an unknown option or a
  // repeat.
  const struct {
    std::vector<std::string> words;
    const char* message;
  } cases[] = {
      {{"--chain"}, "--chain"},
      {{"--chain", ""}, "--chain: needs one Chinese character, not ''"},
      {{"--chain", "Z"}, "--chain: needs one Chinese character, not 'Z'"},
      {{"--chain", "我们"}, "--chain: needs one Chinese character"},
      {{"--chain", "，"}, "--chain: needs one Chinese character"},                // full-width comma
      {{"--chain", "\xCE\xD2"}, "--chain: needs one Chinese character"},          // GBK bytes, not UTF-8
      {{"--chain", "\xF0\xA0\x80\x80"}, "--chain: needs one Chinese character"},  // beyond GBK
      {{"--chain", "我", "--seconds"}, "--seconds"},
      {{"--chain", "我", "--seconds", "1e9"}, "--seconds: needs a whole number from 0 to 86400, not '1e9'"},
      {{"--chain", "我", "--seconds", "abc"}, "--seconds: needs a whole number from 0 to 86400"},
      {{"--chain", "我", "--seconds", "-5"}, "--seconds: needs a whole number from 0 to 86400"},
      {{"--chain", "我", "--seconds", "86401"}, "--seconds: needs a whole number from 0 to 86400"},
      {{"--chain", "我", "--seconds", " 5"}, "--seconds: needs a whole number from 0 to 86400"},
      {{"--chain", "我", "--seconds", "0x10"}, "--seconds: needs a whole number from 0 to 86400"},
      {{"--chain", "我", "--max", "abc"}, "--max: needs a whole number from 1 to 9999, not 'abc'"},
      {{"--chain", "我", "--max", "0"}, "--max: needs a whole number from 1 to 9999"},
      {{"--chain", "我", "--max", "10000"}, "--max: needs a whole number from 1 to 9999"},
      {{"--chain", "我", "--max", "99999999999999999999"}, "--max: needs a whole number from 1 to 9999"},
      {{"--chain", "我", "--fast"}, "--fast"},
      {{"--chain", "我", "extra"}, "extra"},
      {{"--chain", "我", "--max", "5", "--max", "6"}, "--max"},
      {{"--chain", "我", "--longest", "--seconds", "5"}, "--seconds excludes --longest"},
      {{"--chain", "我", "--max", "5", "--longest"}, "--max excludes --longest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandRun run = RunCommand(c.words);
    // Every usage error exits with ExitUsage, begins stderr with "jadeink: ", adds the usage text
    // and prints nothing on stdout.
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_TRUE(run.err.starts_with("jadeink: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage: jadeink"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
}

// With --longest from 我 the chain holds 4136 idioms; only its start and the closing proof line are
// checked.
TEST(ChainCommand, LongestFromWoIsProven) {
  const CommandRun run = RunCommand({"--longest", "--chain", "我"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Only the first 40 bytes are shown on failure, since the whole chain is long.
  EXPECT_TRUE(run.out.starts_with("总共4136个\n  我")) << run.out.substr(0, 40);
  EXPECT_TRUE(run.out.ends_with("\n已证明最长\n"));
}

}  // namespace
}  // namespace jadeink::cli
