// The chain tests' fixtures: a clock the tests drive, and a runner that answers with the listed
// idioms as text, over the shared in-memory tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/millisecond_clock.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_table.h"
#include "support/idiom_table_builder.h"

namespace jadeink::chain::testing {

using jadeink::testing::FixtureRecord;
using jadeink::testing::FixtureTable;

// Answers `now` and then moves on by `step`: a step of 0 never reaches a later deadline.
class FakeClock final : public MillisecondClock {
 public:
  explicit FakeClock(std::uint32_t start = 0, std::uint32_t step = 0) : now_(start), step_(step) {}
  std::uint32_t Now() override {
    ++reads_;
    const std::uint32_t now = now_;
    now_ += step_;
    return now;
  }
  int Reads() const { return reads_; }

 private:
  std::uint32_t now_;
  std::uint32_t step_;
  int reads_ = 0;
};

inline std::vector<std::string> IdiomTexts(const dictionary::IdiomTable& table,
                                           const std::vector<RecordNumber>& records) {
  std::vector<std::string> texts;
  for (RecordNumber record : records) texts.push_back(*dictionary::GbkToUtf8(table.IdiomText(record)));
  return texts;
}

// One press of the button with these edit texts (UTF-8); the listed idioms as UTF-8.
inline std::vector<std::string> ListedIdioms(const FixtureTable& fixture, MillisecondClock& clock,
                                             std::string_view start, std::string_view seconds,
                                             std::string_view maxCount) {
  ChainSearch search(fixture.Table(), clock);
  const ChainEdits edits{*dictionary::Utf8ToGbk(start), std::string(seconds), std::string(maxCount)};
  return IdiomTexts(fixture.Table(), RunChainRequest(search, fixture.Table(), edits).idioms);
}

}  // namespace jadeink::chain::testing
