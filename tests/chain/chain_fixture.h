// Small idiom tables built in memory from UTF-8 idioms, a clock the tests drive, and a runner
// that answers with the listed idioms as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/millisecond_clock.h"
#include "dictionary/gbk.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain::testing {

// Records hold only their idiom; the search reads nothing else.
inline std::vector<std::byte> IdiomRecords(std::initializer_list<std::string_view> idioms) {
  std::vector<std::byte> bytes(idioms.size() * dictionary::RecordSize);
  std::size_t index = 0;
  for (std::string_view idiom : idioms) {
    const std::string gbk = *dictionary::Utf8ToGbk(idiom);
    std::memcpy(&bytes[index++ * dictionary::RecordSize], gbk.data(), gbk.size());
  }
  return bytes;
}

// A table over its own bytes; neither copied nor moved, since the table reads them in place.
class FixtureTable {
 public:
  FixtureTable(std::initializer_list<std::string_view> idioms) : FixtureTable(IdiomRecords(idioms)) {}
  explicit FixtureTable(std::vector<std::byte> bytes)
      : bytes_(std::move(bytes)),
        table_(std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(bytes_))) {}
  FixtureTable(const FixtureTable&) = delete;
  FixtureTable& operator=(const FixtureTable&) = delete;

  const dictionary::IdiomTable& Table() const { return table_; }

 private:
  std::vector<std::byte> bytes_;
  dictionary::IdiomTable table_;
};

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
