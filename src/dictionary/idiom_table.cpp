// LoadIdiomTable and record access.
#include "dictionary/idiom_table.h"

#include <cassert>
#include <cstring>

#include "dictionary/idiom_key.h"
#include "texts/translate.h"

namespace jadeink::dictionary {

std::string Describe(TableError error) {
  switch (error) {
    case TableError::Missing:
      return texts::Translate("IdiomTable", "the idiom table cy_tab is missing from the program");
    case TableError::TooShort:
      return texts::Translate("IdiomTable", "the idiom table cy_tab is shorter than one record");
    case TableError::TooLarge:
      return texts::Translate("IdiomTable", "the idiom table cy_tab holds more than 13000 records");
  }
  return texts::Translate("IdiomTable", "the idiom table cy_tab cannot be loaded");
}

std::variant<IdiomTable, TableError> IdiomTable::Load(std::span<const std::byte> asset) {
  if (asset.empty()) return TableError::Missing;
  const std::size_t count = asset.size() / RecordSize;
  if (count == 0) return TableError::TooShort;
  if (count > static_cast<std::size_t>(KeyRoom)) return TableError::TooLarge;
  const auto records = asset.first(count * RecordSize);
  std::vector<IdiomKey> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* idiom = reinterpret_cast<const char*>(records.data() + i * RecordSize);
    keys[i] = IdiomKeyOf(std::string_view(idiom, IdiomTextSize));
  }
  return IdiomTable(records, std::move(keys));
}

IdiomTable::IdiomTable(std::span<const std::byte> records, std::vector<IdiomKey> keys)
    : records_(records), keys_(std::move(keys)), index_(keys_) {}

std::string_view IdiomTable::Field(int record, std::size_t offset, std::size_t width) const {
  assert(record >= 0 && record < RecordCount());
  const char* start =
      reinterpret_cast<const char*>(records_.data() + static_cast<std::size_t>(record) * RecordSize + offset);
  const void* nul = std::memchr(start, 0, width);
  return {start, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - start) : width};
}

std::string_view IdiomTable::IdiomText(int record) const {
  assert(record >= 0 && record < RecordCount());
  return {reinterpret_cast<const char*>(records_.data() + static_cast<std::size_t>(record) * RecordSize),
          IdiomTextSize};
}

std::string_view IdiomTable::Pinyin(int record) const { return Field(record, PinyinOffset, PinyinFieldSize); }

std::string_view IdiomTable::Explanation(int record) const {
  return Field(record, ExplanationOffset, ExplanationFieldSize);
}

CharCode IdiomTable::Character(int record, int position) const { return CharAt(IdiomText(record), position); }

int IdiomTable::FindIdiom(CharCode a, CharCode b, CharCode c, CharCode d) const {
  return index_.Find(IdiomKeyOf(a, b, c, d));
}

int IdiomTable::FindIdiomLinearScan(CharCode a, CharCode b, CharCode c, CharCode d) const {
  const IdiomKey key = IdiomKeyOf(a, b, c, d);
  for (int i = 0; i < RecordCount(); ++i)
    if (keys_[static_cast<std::size_t>(i)] == key) return i;
  return -1;
}

}  // namespace jadeink::dictionary
