// Idiom tables built in memory for the tests: filler records around the records a test quotes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/gbk.h"
#include "dictionary/types.h"

namespace jadeink::testing {

// Raw table bytes with `count` filler records: a character of the record's own (distinct for the
// first 6016 records) and three rare ones that no quoted record holds, so no key matches a quoted one.
inline std::vector<std::byte> FillerTable(std::size_t count) {
  std::vector<std::byte> table(count * dictionary::RecordSize);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char idiom[8] = {static_cast<unsigned char>(0xB0 + i / 94 % 0x40),
                                    static_cast<unsigned char>(0xA1 + i % 94),
                                    0xF7,
                                    0xA1,
                                    0xF7,
                                    0xA2,
                                    0xF7,
                                    0xA3};
    std::memcpy(&table[i * dictionary::RecordSize], idiom, sizeof idiom);
  }
  return table;
}

// Writes one record given in UTF-8 over record `index`. `pinyinLeftovers` are raw bytes placed
// after the pinyin's NUL, as some real records carry them.
inline void PutRecord(std::vector<std::byte>& table, std::size_t index, std::string_view idiom,
                      std::string_view pinyin, std::string_view explanation,
                      std::string_view pinyinLeftovers = {}) {
  std::byte* record = &table[index * dictionary::RecordSize];
  std::memset(record, 0, dictionary::RecordSize);
  const auto put = [record](std::size_t offset, std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(record + offset, bytes.data(), bytes.size());
  };
  const std::string gbkPinyin = *dictionary::Utf8ToGbk(pinyin);
  put(dictionary::IdiomOffset, *dictionary::Utf8ToGbk(idiom));
  put(dictionary::PinyinOffset, gbkPinyin);
  put(dictionary::PinyinOffset + gbkPinyin.size() + 1, pinyinLeftovers);
  put(dictionary::ExplanationOffset, *dictionary::Utf8ToGbk(explanation));
}

// 2400 records: records 0, 76 and 2326 as the real table has them, and 好自为之 at 1000 and 1500.
inline std::vector<std::byte> QuotedRecordsTable() {
  std::vector<std::byte> table = FillerTable(2400);
  PutRecord(table, 0, "阿党相为", "ē dǎng xiāng wéi", "阿党：偏袒、偏私一方。为了谋求私利相互偏袒、包庇。",
            "\xA6\x69");
  PutRecord(table, 76, "安邦定国", "ān bāng dìng guó", "邦：泛指国家。使国家安定巩固");
  PutRecord(table, 2326, "定国安邦", "dìng guó ān bāng", "邦：国家。治理和保卫国家，使国家安定稳固。");
  PutRecord(table, 1000, "好自为之", "hǎo zì wéi zhī", "自己妥善处理。");
  PutRecord(table, 1500, "好自为之", "hǎo zì wéi zhī", "好好地自己处理。");
  return table;
}

}  // namespace jadeink::testing
