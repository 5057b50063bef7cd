// The chain search on small tables whose chains can be worked out by hand.
#include "chain/chain_search.h"

#include <gtest/gtest.h>

#include <climits>

#include "chain/chain_request.h"
#include "chain/chain_validation.h"
#include "chain/edit_text.h"
#include "chain/result_text.h"
#include "chain_fixture.h"

namespace jadeink::chain {
namespace {

using testing::FakeClock;
using testing::FixtureRecord;
using testing::FixtureTable;
using testing::ListedIdioms;
using Idioms = std::vector<std::string>;

// From 我 the first branch in table order dies after two idioms, the second runs to four.
FixtureTable TwoBranches() {
  return {"我见犹怜", "我行我素", "怜香惜玉", "素不相识", "识文断字", "字斟句酌"};
}
const Idioms Greedy{"我见犹怜", "怜香惜玉"};
const Idioms Longest{"我行我素", "素不相识", "识文断字", "字斟句酌"};

TEST(ChainSearch, TimeThatHasPassedFollowsTheGreedyPath) {
  const FixtureTable fixture = TwoBranches();
  // "-5" at a tick count of 0 would wrap the deadline 49 days ahead if it were not taken as 0.
  for (const char* seconds : {"0", "", "-5", "abc", " -0"}) {
    SCOPED_TRACE(seconds);
    FakeClock clock;
    EXPECT_EQ(ListedIdioms(fixture, clock, "我", seconds, "9999"), Greedy);
  }
}

TEST(ChainSearch, StandingClockSearchesEverythingAndRepeatsItself) {
  const FixtureTable fixture = TwoBranches();
  FakeClock clock;
  ChainSearch search(fixture.Table(), clock);
  const ChainEdits edits{*dictionary::Utf8ToGbk("我"), "10", "9999"};
  const ChainOutcome first = RunChainRequest(search, fixture.Table(), edits);
  EXPECT_EQ(first.searchLength, 4);
  EXPECT_EQ(testing::IdiomTexts(fixture.Table(), first.idioms), Longest);
  // The flags left clear and the array cleared again: a second press finds the same chain.
  EXPECT_EQ(RunChainRequest(search, fixture.Table(), edits).idioms, first.idioms);
}

TEST(ChainSearch, DeadlineStopsEachLevelAfterItsCurrentCandidate) {
  const FixtureTable fixture = TwoBranches();
  // A deadline 1000 ms ahead; the clock moves on at every read. At 600 ms a read it is passed
  // when the first branch is settled, so 我行我素 is never tried; at 400 ms it is not yet.
  FakeClock fast(0, 600);
  EXPECT_EQ(ListedIdioms(fixture, fast, "我", "1", "9999"), Greedy);
  FakeClock slow(0, 400);
  EXPECT_EQ(ListedIdioms(fixture, slow, "我", "1", "9999"), Longest);
}

// A stop, asked for from the dialog's thread, cuts the search short the way the deadline does;
// the length found so far is what the dialog shows while it waits.
TEST(ChainSearch, StopEndsTheSearchAsAPassedDeadlineDoes) {
  const FixtureTable fixture = TwoBranches();
  FakeClock clock;  // stands still: only the stop can end the search early
  ChainSearch search(fixture.Table(), clock);
  const ChainEdits edits{*dictionary::Utf8ToGbk("我"), "10", "9999"};
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(testing::IdiomTexts(fixture.Table(),
                                RunChainRequest(search, fixture.Table(), edits, stop.get_token()).idioms),
            Greedy);
  EXPECT_EQ(search.LongestSoFar(), 2);
  EXPECT_EQ(testing::IdiomTexts(fixture.Table(), RunChainRequest(search, fixture.Table(), edits).idioms),
            Longest);
  EXPECT_EQ(search.LongestSoFar(), 4);
}

TEST(ChainSearch, CountOfOneOrLessGivesTheFirstIdiom) {
  const FixtureTable fixture = TwoBranches();
  for (const char* count : {"1", "0", "-3", "", "x"}) {
    SCOPED_TRACE(count);
    FakeClock clock;
    EXPECT_EQ(ListedIdioms(fixture, clock, "我", "10", count), Idioms{"我见犹怜"});
  }
}

TEST(ChainSearch, ReachedCountEndsEveryLevelAtOnce) {
  const FixtureTable fixture = TwoBranches();
  FakeClock clock;
  EXPECT_EQ(ListedIdioms(fixture, clock, "我", "10", "3"), (Idioms{"我行我素", "素不相识", "识文断字"}));
  // The deadline, then the settling of 怜香惜玉 and of 我见犹怜; no level settles anything after
  // the third idiom is reached.
  EXPECT_EQ(clock.Reads(), 3);
}

TEST(ChainSearch, LaterCandidateOfEqualLengthKeepsTheEarlier) {
  const FixtureTable fixture{"我见犹怜", "怜香惜玉", "怜贫惜老"};
  FakeClock clock;
  EXPECT_EQ(ListedIdioms(fixture, clock, "我", "10", "9999"), (Idioms{"我见犹怜", "怜香惜玉"}));
}

TEST(ChainSearch, StartThatBeginsNoIdiomFindsNothing) {
  const FixtureTable fixture = TwoBranches();
  for (const char* start : {"", "a", "  ", "玉"}) {
    SCOPED_TRACE(start);
    FakeClock clock;
    EXPECT_TRUE(ListedIdioms(fixture, clock, start, "10", "9999").empty());
  }
}

// Shorter branches tried after the best one overwrite the deeper entries of the chain array; the
// chain shown is the copy kept when the best one was found, whole.
TEST(ChainSearch, TheBestChainSurvivesLaterBranchesThatOverwriteTheArray) {
  struct Case {
    const char* what;
    std::vector<FixtureRecord> idioms;
    const char* start;
    Idioms listed;
  };
  const Case cases[] = {
      // 我见犹怜 leaves 怜香惜玉 at position 1 of the array, which does not follow 我行我素.
      {"broken link", {"我行我素", "我见犹怜", "怜香惜玉", "素不相识"}, "我", {"我行我素", "素不相识"}},
      // 人上有人 leaves 人外有人 at position 1, a repeat of position 0.
      {"repeated idiom", {"人外有人", "人上有人"}, "人", {"人外有人", "人上有人"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FixtureTable fixture(c.idioms);
    FakeClock clock;
    ChainSearch search(fixture.Table(), clock);
    const ChainOutcome outcome =
        RunChainRequest(search, fixture.Table(), {*dictionary::Utf8ToGbk(c.start), "10", "9999"});
    EXPECT_EQ(outcome.searchLength, 2);
    EXPECT_EQ(testing::IdiomTexts(fixture.Table(), outcome.idioms), c.listed);
    EXPECT_LT(ValidChainLength(fixture.Table(), search.Chain(), 2), 2);  // the array itself is broken
  }
}

// The k-th ideograph from 一 (U+4E00) on in UTF-8; GBK holds every one of the first 20902.
std::string Ideograph(int k) {
  const int code = 0x4E00 + k;
  return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// Record k runs from the k-th ideograph to the next one, a single path of 10001 idioms.
std::vector<FixtureRecord> LongPathRecords() {
  std::vector<FixtureRecord> records;
  for (int k = 0; k <= ChainRoom; ++k) records.emplace_back(Ideograph(k) + "　　" + Ideograph(k + 1));
  return records;
}

TEST(ChainSearch, DeepChainsStopAtTheChainArray) {
  const FixtureTable fixture(LongPathRecords());
  FakeClock clock;
  ChainSearch search(fixture.Table(), clock);
  // Counts beyond the array's 10000 positions are taken as 10000.
  for (const auto& [count, listed] :
       {std::pair{"9999", 9999}, {"10000", 10000}, {"20000", 10000}, {"99999999999", 10000}}) {
    SCOPED_TRACE(count);
    const ChainOutcome outcome =
        RunChainRequest(search, fixture.Table(), {jadeink::testing::Gbk(Ideograph(0)), "10", count});
    EXPECT_EQ(outcome.searchLength, listed);
    EXPECT_EQ(static_cast<int>(outcome.idioms.size()), listed);
  }
}

TEST(ResultText, CountLineThenFourIdiomsToALine) {
  const FixtureTable fixture{"甲乙丙丁", "丁戊己庚", "庚辛壬癸", "癸子丑寅", "寅卯辰巳"};
  struct Case {
    std::vector<RecordNumber> idioms;
    const char* text;
  };
  const Case cases[] = {
      {{}, "总共0个\r\n "},
      {{0, 1, 2}, "总共3个\r\n  甲乙丙丁 丁戊己庚 庚辛壬癸"},
      {{0, 1, 2, 3}, "总共4个\r\n  甲乙丙丁 丁戊己庚 庚辛壬癸 癸子丑寅\r\n "},
      {{0, 1, 2, 3, 4}, "总共5个\r\n  甲乙丙丁 丁戊己庚 庚辛壬癸 癸子丑寅\r\n  寅卯辰巳"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ResultTextGbk(fixture.Table(), c.idioms), *dictionary::Utf8ToGbk(c.text));
    EXPECT_EQ(ResultTextUtf8(fixture.Table(), c.idioms, LineBreak::CrLf), c.text);
  }
  EXPECT_EQ(ResultTextUtf8(fixture.Table(), std::vector<RecordNumber>{0, 1, 2, 3}, LineBreak::Lf),
            "总共4个\n  甲乙丙丁 丁戊己庚 庚辛壬癸 癸子丑寅\n ");
}

TEST(EditText, StartCharacterIsTheFirstTwoBytesAfterTrimming) {
  const CharCode wo = 0xD2CE;  // 我 is CE D2 in GBK
  const std::pair<std::string, CharCode> cases[] = {
      {"\xCE\xD2", wo},
      {" \t\xCE\xD2\r\n ", wo},
      {"\xCE\xD2\xC3\xC7", wo},  // 我们: the first character
      {"", 0},
      {" \x01 ", 0},
      {"a", 0x0061},
      {"ab", 0x6261},
      {" a\xCE\xD2", 0xCE61},  // raw bytes, even across a character
  };
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StartCharacter(text), code);
  }
}

TEST(EditText, SignedDecimalReadsUpToTheFirstOtherCharacter) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"10", 10},
      {"  +7", 7},
      {"\t-3", -3},
      {"12ab", 12},
      {"1 2", 1},
      {"", 0},
      {"-", 0},
      {"ab3", 0},
      {"- 3", 0},
      {"+-3", 0},
      {"0009", 9},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"-2147483648", INT_MIN},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadSignedDecimal(text), value);
  }
}

}  // namespace
}  // namespace jadeink::chain
