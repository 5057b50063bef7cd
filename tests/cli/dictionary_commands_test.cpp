// --dump-table and --lookup run through the command dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/command_line.h"
#include "cli/command_run.h"

namespace jadeink::cli {
namespace {

// The lookup answer is the record's index in decimal, a tab, then the explanation line. Typing the
// same four characters in another order reaches the same record, so both runs must print the same
// bytes.
TEST(LookupCommand, PrintsTheFirstRecordOfTheCharactersAndItsExplanationLine) {
  const CommandRun ordered = RunCommand({"--lookup", "安邦定国"});
  ASSERT_EQ(ordered.status, 0) << ordered.err;
  const CommandRun shuffled = RunCommand({"--lookup", "定国安邦"});
  EXPECT_EQ(shuffled.status, 0);
  EXPECT_EQ(shuffled.out, ordered.out);
  const std::string line = "\t安邦定国：ān bāng dìng guó, 邦：泛指国家。使国家安定巩固。\n";
  // Requiring the output to be longer than the line keeps the index part non-empty, so the
  // all-digits check below cannot pass on an empty prefix.
  ASSERT_GT(ordered.out.size(), line.size());
  EXPECT_TRUE(ordered.out.ends_with(line)) << ordered.out;
  // Whatever comes before the explanation line must be only digits: for a prefix of "76",
  // find_first_not_of returns npos.
  const std::string index = ordered.out.substr(0, ordered.out.size() - line.size());
  EXPECT_EQ(index.find_first_not_of("0123456789"), std::string::npos) << index;
}

// The same record whatever script the idiom is typed in, and its line in the player's script.
TEST(LookupCommand, TakesAnyScriptAndAnswersInThePlayers) {
  using dictionary::Script;
  const CommandRun simplified = RunCommand({"--lookup", "千钧一发"});
  ASSERT_EQ(simplified.status, 0) << simplified.err;
  // The record index is everything before the first tab of the simplified answer; every case below
  // must print that same index, whatever script the idiom was typed in.
  const std::string record = simplified.out.substr(0, simplified.out.find('\t'));
  const struct {
    std::string typed;
    Script script;
    std::string line;
  } cases[] = {
      {"千钧一发", Script::Taiwan, "\t千鈞一髮：qiān jūn yī fà, 比喻情況萬分危急。\n"},
      {"髮一鈞千", Script::Simplified, "\t千钧一发：qiān jūn yī fà, 比喻情况万分危急。\n"},
      {"千鈞一髮", Script::HongKong, "\t千鈞一髮：qiān jūn yī fà, 比喻情況萬分危急。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The third argument is the player's script. The answer's line follows it, not the script the
    // idiom was typed in: the reversed traditional typing is answered in simplified.
    const CommandRun run = RunCommand({"--lookup", c.typed}, HeadlessCommands(), c.script);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, record + c.line);
  }
  // Typed in the Hong Kong form, this idiom is shown to a Taiwan player with the Taiwan form of
  // its first character.
  const CommandRun region = RunCommand({"--lookup", "裏應外合"}, HeadlessCommands(), Script::Taiwan);
  EXPECT_NE(region.out.find("\t裡應外合："), std::string::npos) << region.out;
}

// The chain's text in the player's script, from a start typed in either.
TEST(ChainCommand, WritesInThePlayersScriptFromAStartInEither) {
  using dictionary::Script;
  const CommandRun simplified = RunCommand({"--chain", "发", "--longest"});
  ASSERT_EQ(simplified.status, 0) << simplified.err;
  // The default script is simplified, so the chain's text opens with 总共.
  EXPECT_TRUE(simplified.out.starts_with("总共")) << simplified.out;
  // A traditional start character must give the very same chain as its simplified form.
  const CommandRun typedTraditional = RunCommand({"--chain", "發", "--longest"});
  EXPECT_EQ(typedTraditional.out, simplified.out);
  const CommandRun taiwan = RunCommand({"--chain", "发", "--longest"}, HeadlessCommands(), Script::Taiwan);
  EXPECT_TRUE(taiwan.out.starts_with("總共")) << taiwan.out;
  // With the Taiwan script no simplified 发 may appear, yet the line count matches, so only the
  // writing differs, not the chain.
  EXPECT_EQ(taiwan.out.find("发"), std::string::npos) << taiwan.out;
  EXPECT_EQ(std::count(taiwan.out.begin(), taiwan.out.end(), '\n'),
            std::count(simplified.out.begin(), simplified.out.end(), '\n'));
}

// Status 1 means well-formed input with no matching record. Status 2 means the arguments
// themselves are wrong: a wrong character count, Latin letters, an emoji, bytes that are not
// UTF-8, a missing value or an extra word.
TEST(LookupCommand, ExitStatusTellsNotFoundFromBadInput) {
  const struct {
    std::vector<std::string> words;
    int status;
    std::string_view message;
  } cases[] = {
      {{"--lookup", "安邦定家"}, 1, "no idiom"},
      {{"--lookup", "安邦定"}, 2, "not four Chinese characters"},
      {{"--lookup", "安邦定国家"}, 2, "not four Chinese characters"},
      {{"--lookup", "abcd"}, 2, "not four Chinese characters"},
      {{"--lookup", "安邦定😀"}, 2, "not four Chinese characters"},
      {{"--lookup", "\xB0\xB2\xB0\xEE\xB6\xA8\xB9\xFA"}, 2, "not four Chinese characters"},  // GBK, not UTF-8
      {{"--lookup"}, 2, "--lookup"},
      {{"--lookup", "安邦定国", "--verbose"}, 2, "--verbose"},
      {{"--dump-table", "extra"}, 2, "extra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.back());
    const CommandRun run = RunCommand(c.words);
    // In every case nothing goes to standard output, and standard error names the problem.
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// Each dumped line is index, idiom, pinyin and explanation separated by exactly three tabs,
// numbered from 0 without gaps.
TEST(DumpTableCommand, PrintsEveryRecordAsOneTabSeparatedLine) {
  const CommandRun run = RunCommand({"--dump-table"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty());
  std::istringstream lines(run.out);
  std::string line;
  int count = 0;
  bool sawAnBangDingGuo = false;
  while (std::getline(lines, line)) {
    // The index must equal the line's position, so a skipped or repeated record fails at that
    // line.
    EXPECT_TRUE(line.starts_with(std::to_string(count) + '\t')) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    sawAnBangDingGuo |= line.ends_with("\t安邦定国\tān bāng dìng guó\t邦：泛指国家。使国家安定巩固。");
    ++count;
  }
  // The whole table is expected to hold 12000 records.
  EXPECT_EQ(count, 12000);
  EXPECT_TRUE(sawAnBangDingGuo);
}

}  // namespace
}  // namespace jadeink::cli
