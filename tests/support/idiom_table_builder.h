// Idiom tables built in memory from records written in UTF-8, for every test that needs a table.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/idiom_table.h"
#include "dictionary/types.h"

namespace jadeink::testing {

// One record as the tests write it. `pinyinLeftovers` are raw bytes placed after the pinyin's NUL,
// as some real records carry them.
struct FixtureRecord {
  FixtureRecord(const char* idiom) : FixtureRecord(std::string(idiom)) {}
  FixtureRecord(std::string idiom, std::string pinyin = "py", std::string explanation = "ex",
                std::string pinyinLeftovers = {})
      : idiom(std::move(idiom)),
        pinyin(std::move(pinyin)),
        explanation(std::move(explanation)),
        pinyinLeftovers(std::move(pinyinLeftovers)) {}

  std::string idiom;  // four characters
  std::string pinyin;
  std::string explanation;
  std::string pinyinLeftovers;
};

// Text in GBK; throws std::invalid_argument on text GBK cannot hold.
std::string Gbk(std::string_view utf8);

// One character (UTF-8) as its CharCode; throws std::invalid_argument on anything else.
dictionary::CharCode Char(std::string_view utf8);

// Raw table bytes with `count` filler records: a character of the record's own (distinct for the
// first 6016 records) and three rare ones that no written record holds, so no key matches one.
std::vector<std::byte> FillerTable(std::size_t count);

// Writes `record` over record `index` of `table`.
void PutRecord(std::vector<std::byte>& table, std::size_t index, const FixtureRecord& record);

// Raw table bytes holding `records` in order.
std::vector<std::byte> TableBytes(const std::vector<FixtureRecord>& records);

// One record's idiom and explanation in a traditional script, UTF-8.
struct RegionalRecord {
  std::string idiom;
  std::string explanation;
};

// The bytes the table compiler writes for one region's texts (dictionary::RegionalTexts).
std::string RegionalLayout(const std::vector<RegionalRecord>& records);

// An idiom table over bytes of its own; neither copied nor moved, since the table reads them in place.
class FixtureTable {
 public:
  FixtureTable(std::initializer_list<FixtureRecord> records) : FixtureTable(std::vector(records)) {}
  explicit FixtureTable(const std::vector<FixtureRecord>& records) : FixtureTable(TableBytes(records)) {}
  explicit FixtureTable(std::vector<std::byte> bytes);
  FixtureTable(const FixtureTable&) = delete;
  FixtureTable& operator=(const FixtureTable&) = delete;

  const dictionary::IdiomTable& Table() const { return table_; }

 private:
  std::vector<std::byte> bytes_;
  dictionary::IdiomTable table_;
};

}  // namespace jadeink::testing
