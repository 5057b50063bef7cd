// The longest chain on small hand-drawn tables, and against an exhaustive search on random ones.
#include "chain/longest_chain.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "chain/chain_validation.h"
#include "chain/result_text.h"
#include "chain_fixture.h"
#include "support/test_seed.h"

namespace jadeink::chain {
namespace {

using testing::FixtureRecord;
using testing::FixtureTable;
using testing::IdiomTexts;

using jadeink::testing::Char;

// The check the dialog runs on every chain: each link holds and no idiom comes twice.
void ExpectValidChain(const dictionary::IdiomTable& table, const LongestChain& chain, CharCode start) {
  ASSERT_EQ(ValidChainLength(table, chain.idioms, chain.Length()), chain.Length());
  if (!chain.idioms.empty()) {
    EXPECT_EQ(table.Character(chain.idioms.front(), 0), start);
  }
}

TEST(LongestChain, HandDrawnTables) {
  struct Case {
    const char* name;
    std::vector<FixtureRecord> idioms;
    const char* start;
    std::vector<std::string> chain;
    int bound;
  };
  const Case cases[] = {
      {"a cycle back to the start",
       {"甲一二乙", "乙一二丙", "丙一二甲"},
       "甲",
       {"甲一二乙", "乙一二丙", "丙一二甲"},
       3},
      {"two cycles joined at one character",
       {"甲一二乙", "乙一二甲", "甲三四丙", "丙三四甲"},
       "乙",
       {"乙一二甲", "甲三四丙", "丙三四甲", "甲一二乙"},
       4},
      {"an idiom that ends where it begins", {"甲一二乙", "甲五六甲"}, "甲", {"甲五六甲", "甲一二乙"}, 2},
      {"every way ends in a dead end",
       {"甲一二乙", "甲三四丙", "丙五六丁"},
       "甲",
       {"甲三四丙", "丙五六丁"},
       2},
      // The flow takes the path through 乙 and the loop 丙丁丙, which no chain can join: the
      // loop is reached only by leaving 甲 a second time.
      {"kept idioms that fall apart",
       {"甲一二乙", "乙一二戊", "戊一二己", "甲三四丙", "丙三四丁", "丁三四丙"},
       "甲",
       {"甲一二乙", "乙一二戊", "戊一二己"},
       5},
      {"a start that begins no idiom", {"甲一二乙"}, "丙", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FixtureTable fixture(c.idioms);
    const LongestChain found = FindLongestChain(fixture.Table(), Char(c.start));
    ExpectValidChain(fixture.Table(), found, Char(c.start));
    EXPECT_EQ(IdiomTexts(fixture.Table(), found.idioms), c.chain);
    EXPECT_EQ(found.bound, c.bound);
  }
}

TEST(LongestChain, ResultTextEndsWithTheVerdict) {
  const FixtureTable proven{"甲一二乙", "乙一二丙", "丙一二甲", "甲三四丁"};
  EXPECT_EQ(
      LongestResultTextUtf8(proven.Table(), FindLongestChain(proven.Table(), Char("甲")), LineBreak::Lf),
      "总共4个\n  甲一二乙 乙一二丙 丙一二甲 甲三四丁\n \n已证明最长");
  const FixtureTable apart{"甲一二乙", "甲三四丙", "丙三四丁", "丁三四丙", "丙五六丁", "丁五六丙"};
  EXPECT_EQ(
      LongestResultTextUtf8(apart.Table(), FindLongestChain(apart.Table(), Char("甲")), LineBreak::CrLf),
      "总共5个\r\n  甲三四丙 丙三四丁 丁三四丙 丙五六丁\r\n  丁五六丙\r\n已证明最长");
  const FixtureTable empty{"甲一二乙"};
  EXPECT_EQ(LongestResultTextUtf8(empty.Table(), FindLongestChain(empty.Table(), Char("乙")), LineBreak::Lf),
            "总共0个\n \n已证明最长");
}

// Every trail from the start, tried one idiom at a time: the longest length there is.
class ExhaustiveTwin {
 public:
  explicit ExhaustiveTwin(const dictionary::IdiomTable& table)
      : table_(table), used_(static_cast<std::size_t>(table.RecordCount())) {}

  int Longest(CharCode from) {
    int best = 0;
    for (int i = 0; i < table_.RecordCount(); ++i) {
      if (used_[static_cast<std::size_t>(i)] || table_.Character(i, 0) != from) continue;
      used_[static_cast<std::size_t>(i)] = true;
      best = std::max(best, 1 + Longest(table_.Character(i, 3)));
      used_[static_cast<std::size_t>(i)] = false;
    }
    return best;
  }

 private:
  const dictionary::IdiomTable& table_;
  std::vector<bool> used_;
};

// Up to 14 idioms over five characters, so that loops, repeats and stranded cycles are common.
std::vector<FixtureRecord> RandomIdioms(std::mt19937& random) {
  static const char* const Characters[] = {"甲", "乙", "丙", "丁", "戊"};
  static const char* const Middles[] = {"一二", "三四", "五六", "七八", "九十", "百千", "万亿",
                                        "东西", "南北", "上下", "左右", "前后", "内外", "春秋"};
  const int count = std::uniform_int_distribution(1, 14)(random);
  std::uniform_int_distribution pick(0, 4);
  std::vector<FixtureRecord> idioms;
  for (int i = 0; i < count; ++i)
    idioms.emplace_back(std::string(Characters[pick(random)]) + Middles[i] + Characters[pick(random)]);
  return idioms;
}

// The chain is never longer than the longest there is, the bound never shorter, and a chain
// called longest is therefore as long as the exhaustive search's. JADEINK_TEST_SEED replays a failure.
TEST(LongestChain, AgreesWithExhaustiveSearchOnRandomTables) {
  const std::uint32_t seed = jadeink::testing::TestSeed();
  SCOPED_TRACE(jadeink::testing::ReplayLine(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    const FixtureTable fixture(RandomIdioms(random));
    const CharCode start = fixture.Table().Character(0, std::uniform_int_distribution(0, 1)(random) * 3);
    SCOPED_TRACE("round " + std::to_string(round));
    const LongestChain found = FindLongestChain(fixture.Table(), start);
    ExpectValidChain(fixture.Table(), found, start);
    const int longest = ExhaustiveTwin(fixture.Table()).Longest(start);
    ASSERT_LE(found.Length(), longest);
    ASSERT_GE(found.bound, longest);
    ASSERT_EQ(FindLongestChain(fixture.Table(), start).idioms, found.idioms);
  }
}

}  // namespace
}  // namespace jadeink::chain
