// The search without recursion against a plain recursive transcription of the same steps, on
// seeded random tables and clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "chain/chain_search.h"
#include "chain_fixture.h"
#include "support/test_seed.h"

namespace jadeink::chain {
namespace {

using testing::FakeClock;
using testing::FixtureTable;

// The recursive search written as plainly as possible; slow, and deep enough only for small tables.
class RecursiveTwin {
 public:
  // visited_ starts all zero, one flag per record; FindChain clears each flag it sets, so the twin
  // can run again on the same table.
  RecursiveTwin(const dictionary::IdiomTable& table, MillisecondClock& clock)
      : table_(table), clock_(clock), visited_(static_cast<std::size_t>(table.RecordCount())) {}

  // first_ starts at RecordCount and last_ at 0, so a character that begins no idiom gets an empty
  // range and FindChain tries nothing for it.
  int Run(CharCode start, std::int32_t seconds, std::int32_t maxCount) {
    chain_.assign(ChainRoom, 0);
    first_.assign(CharCodeCount, table_.RecordCount());
    last_.assign(CharCodeCount, 0);
    for (int i = 0; i < table_.RecordCount(); ++i) {
      const CharCode c = table_.Character(i, 0);
      last_[c] = std::max(last_[c], i);
      first_[c] = std::min(first_[c], i);
    }
    // Seconds are clamped to 0..MaxSeconds, so -1 gives a deadline equal to this first read. For
    // example, 3 s at a tick of 100 gives 3100. The sum is unsigned, matching the search's
    // arithmetic when the tick is near the top.
    deadline_ = static_cast<std::uint32_t>(std::clamp(seconds, 0, MaxSeconds)) * 1000u + clock_.Now();
    // Counts above ChainRoom are cut to it; a count of 1 or less returns the first candidate as a
    // chain of one.
    return FindChain(start, 0, std::min(maxCount, ChainRoom));
  }
  const std::vector<RecordNumber>& Chain() const { return chain_; }

 private:
  // Only records between the first and last that begin with c are tried, in table order. A
  // record's flag stays set while deeper levels run, so no idiom repeats within one chain.
  int FindChain(CharCode c, int p, int count) {
    int best = 0;
    for (int i = first_[c]; i <= last_[c]; ++i) {
      if (visited_[static_cast<std::size_t>(i)] || table_.Character(i, 0) != c) continue;
      visited_[static_cast<std::size_t>(i)] = 1;
      int length = 1;
      // The next level starts from the idiom's fourth character and needs one idiom fewer.
      if (count > 1) length = 1 + FindChain(table_.Character(i, 3), p + 1, count - 1);
      visited_[static_cast<std::size_t>(i)] = 0;
      // Reaching the count returns before the clock is read, so every level above returns at once
      // too.
      if (length >= count) {
        chain_[static_cast<std::size_t>(p)] = i;
        return length;
      }
      // Only a strictly longer candidate replaces the entry, so the earlier of two equal lengths
      // stays.
      if (length > best) {
        chain_[static_cast<std::size_t>(p)] = i;
        best = length;
      }
      // One read per candidate that fell short of the count; the search must read its clock at
      // exactly these points for the counts at the end to agree.
      if (clock_.Now() >= deadline_) break;
    }
    return best;
  }

  const dictionary::IdiomTable& table_;
  MillisecondClock& clock_;
  std::vector<std::uint8_t> visited_;
  std::vector<int> first_, last_;
  std::vector<RecordNumber> chain_;
  std::uint32_t deadline_ = 0;
};

// Records over a handful of characters, in random order, so characters repeat, loop and
// interleave in table order.
std::vector<jadeink::testing::FixtureRecord> RandomRecords(std::mt19937& random) {
  // Six characters over up to 40 records make repeats, loops and interleaving common.
  static const char* const Characters[] = {"甲", "乙", "丙", "丁", "戊", "己"};
  const int records = std::uniform_int_distribution(1, 40)(random);
  std::uniform_int_distribution pick(0, 5);
  std::vector<jadeink::testing::FixtureRecord> idioms;
  for (int i = 0; i < records; ++i)
    idioms.emplace_back(std::string(Characters[pick(random)]) + "之乎" + Characters[pick(random)]);
  return idioms;
}

TEST(ChainSearch, MatchesTheRecursiveFormOnRandomTables) {
  const std::uint32_t seed = jadeink::testing::TestSeed();
  SCOPED_TRACE(jadeink::testing::ReplayLine(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    const FixtureTable fixture(RandomRecords(random));
    const dictionary::IdiomTable& table = fixture.Table();
    // The start is the first character of a random record, so at least one idiom begins with it.
    const CharCode start =
        table.Character(std::uniform_int_distribution(0, table.RecordCount() - 1)(random), 0);
    // Seconds and count both reach -1, which exercises the clamping of each.
    const int seconds = std::uniform_int_distribution(-1, 3)(random);
    const int count = std::uniform_int_distribution(-1, 14)(random);
    // Any tick count, wrapping included; a step of 1 ms a read keeps the search short.
    const std::uint32_t tick = random();
    // Both clocks start at the same tick and step, so equal read counts give equal times.
    FakeClock clock(tick, 1), twinClock(tick, 1);
    ChainSearch search(table, clock);
    RecursiveTwin twin(table, twinClock);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(search.Run(start, seconds, count), twin.Run(start, seconds, count));
    // The whole array is compared, including entries that shorter later branches left behind.
    ASSERT_TRUE(std::equal(search.Chain().begin(), search.Chain().end(), twin.Chain().begin()));
    ASSERT_EQ(clock.Reads(), twinClock.Reads());
  }
}

}  // namespace
}  // namespace jadeink::chain
