// The chain search on the idiom table the game ships with.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "assets/assets.h"
#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/chain_validation.h"
#include "chain/edit_text.h"
#include "chain/longest_chain.h"
#include "chain/millisecond_clock.h"
#include "chain/result_text.h"
#include "chain_fixture.h"
#include "dictionary/gbk.h"

namespace jadeink::chain {
namespace {

using testing::FakeClock;

const dictionary::IdiomTable& ShippedTable() {
  static const dictionary::IdiomTable table =
      std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(assets::FindAsset("cy_tab")));
  return table;
}

std::string ResultText(MillisecondClock& clock, const char* start, const char* seconds, const char* count) {
  ChainSearch search(ShippedTable(), clock);
  const ChainOutcome outcome =
      RunChainRequest(search, ShippedTable(), {*dictionary::Utf8ToGbk(start), seconds, count});
  return ResultTextUtf8(ShippedTable(), outcome.idioms, LineBreak::CrLf);
}

TEST(ShippedTableChain, HandWorkedInputs) {
  struct Case {
    const char* start;
    const char* seconds;
    const char* count;
    const char* text;
  };
  const Case cases[] = {
      // The greedy path: the first idiom in table order for each needed character; none begins with 卯.
      {"我", "0", "9999", "总共3个\r\n  我负子戴 戴高帽子 子丑寅卯"},
      {"我", "10", "1", "总共1个\r\n  我负子戴"},
      // The first chain of five in depth-first table order, found long before the deadline.
      {"一", "10", "5", "总共5个\r\n  一败如水 水菜不交 交臂失之 之死靡他\r\n  他山攻错"},
      {"a", "10", "9999", "总共0个\r\n "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeClock clock;  // stands still: only the count or the end of the candidates stops the search
    EXPECT_EQ(ResultText(clock, c.start, c.seconds, c.count), c.text);
  }
}

// The listed text read back: the count of the first line, and the idioms of the lines after it.
void ParseResult(const std::string& text, int& count, std::vector<std::string>& idioms) {
  std::istringstream lines(text);
  std::string countLine;
  std::getline(lines, countLine);
  ASSERT_TRUE(countLine.starts_with("总共") && countLine.ends_with("个\r"));
  count = std::stoi(countLine.substr(std::string_view("总共").size()));
  for (std::string idiom; lines >> idiom;) idioms.push_back(idiom);
}

TEST(ShippedTableChain, OneSecondOnTheRealClockGivesAProperChain) {
  SteadyMillisecondClock clock;
  const std::string text = ResultText(clock, "我", "1", "9999");
  int count = 0;
  std::vector<std::string> idioms;
  ParseResult(text, count, idioms);
  EXPECT_EQ(count, static_cast<int>(idioms.size()));
  EXPECT_GT(count, 3);  // the greedy path alone gives 3
  EXPECT_TRUE(idioms.front().starts_with("我"));
  // A UTF-8 Chinese character is 3 bytes: each idiom begins with the character ending the one before.
  for (std::size_t k = 1; k < idioms.size(); ++k)
    ASSERT_EQ(idioms[k].substr(0, 3), idioms[k - 1].substr(9, 3)) << "at " << k;
  EXPECT_EQ(std::set<std::string>(idioms.begin(), idioms.end()).size(), idioms.size());
}

TEST(ShippedTableChain, LongestFromWoIsProperAndProven) {
  const LongestChain longest = FindLongestChain(ShippedTable(), StartCharacter("\xCE\xD2"));  // 我
  EXPECT_EQ(longest.Length(), 4136);
  EXPECT_TRUE(longest.Proven());
  EXPECT_EQ(ValidChainLength(ShippedTable(), longest.idioms, longest.Length()), longest.Length());
  EXPECT_EQ(ShippedTable().Character(longest.idioms.front(), 0), StartCharacter("\xCE\xD2"));
}

}  // namespace
}  // namespace jadeink::chain
