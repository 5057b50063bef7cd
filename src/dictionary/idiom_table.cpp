// Loading the idiom table, from its records alone or with its prebuilt keys and index, and record access.
#include "dictionary/idiom_table.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "dictionary/idiom_key.h"
#include "texts/translate.h"

namespace jadeink::dictionary {

// The final return covers values outside the enumeration.
std::string Describe(TableError error) {
  switch (error) {
    case TableError::Missing:
      return texts::Translate("IdiomTable", "the idiom table cy_tab is missing from the program");
    case TableError::TooShort:
      return texts::Translate("IdiomTable", "the idiom table cy_tab is shorter than one record");
    case TableError::TooLarge:
      return texts::Translate("IdiomTable", "the idiom table cy_tab holds more than 13000 records");
    case TableError::KeysMismatch:
      return texts::Translate(
          "IdiomTable", "the keys built into the program for the idiom table cy_tab are not one per record");
    case TableError::IndexMismatch:
      return texts::Translate(
          "IdiomTable",
          "the index built into the program for the idiom table cy_tab has the wrong number of slots");
    case TableError::IndexMisaligned:
      return texts::Translate("IdiomTable",
                              "the keys or the index built into the program for the idiom table cy_tab are "
                              "not aligned in memory");
  }
  return texts::Translate("IdiomTable", "the idiom table cy_tab cannot be loaded");
}

namespace {

// The number of whole records in the asset, or why it holds no table.
std::variant<std::size_t, TableError> CountRecords(std::span<const std::byte> asset) {
  // An empty asset counts as missing; a non-empty one shorter than RecordSize counts as too short.
  if (asset.empty()) return TableError::Missing;
  // Bytes past the last whole record are ignored; for example, 2.5 records' worth of bytes count
  // as 2 records.
  const std::size_t count = asset.size() / RecordSize;
  if (count == 0) return TableError::TooShort;
  // The record count must not exceed KeyRoom.
  if (count > static_cast<std::size_t>(KeyRoom)) return TableError::TooLarge;
  return count;
}

// Reinterpreting the bytes as IdiomKey or KeySlot needs their address to meet that type's
// alignment; this checks the address modulo that alignment.
template <class T>
bool IsAlignedFor(std::span<const std::byte> bytes) {
  return reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(T) == 0;
}

template <class T>
std::span<const T> ViewAs(std::span<const std::byte> bytes) {
  // Bytes that do not fill a whole T are dropped. LoadPrebuilt has already checked that the sizes
  // are exact.
  return {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
}

}  // namespace

std::variant<IdiomTable, TableError> IdiomTable::Load(std::span<const std::byte> asset) {
  const auto count = CountRecords(asset);
  if (const auto* error = std::get_if<TableError>(&count)) return *error;
  // The table's records stop at the last whole record.
  const auto records = asset.first(std::get<std::size_t>(count) * RecordSize);
  // The keys are computed from the records here, and the constructor builds the index from them.
  return IdiomTable(records, RecordKeys(records));
}

std::variant<IdiomTable, TableError> IdiomTable::LoadPrebuilt(std::span<const std::byte> asset,
                                                              std::span<const std::byte> keys,
                                                              std::span<const std::byte> slots) {
  const auto counted = CountRecords(asset);
  if (const auto* error = std::get_if<TableError>(&counted)) return *error;
  const std::size_t count = std::get<std::size_t>(counted);
  // The prebuilt keys must number exactly one per record. Sizes are checked before alignment,
  // which decides which error is reported.
  if (keys.size() != count * sizeof(IdiomKey)) return TableError::KeysMismatch;
  // SlotCountFor gives a power of two with room to spare, as KeyIndex needs.
  if (slots.size() != KeyIndex::SlotCountFor(count) * sizeof(KeySlot)) return TableError::IndexMismatch;
  if (!IsAlignedFor<IdiomKey>(keys) || !IsAlignedFor<KeySlot>(slots)) return TableError::IndexMisaligned;
  return IdiomTable(asset.first(count * RecordSize), ViewAs<IdiomKey>(keys), ViewAs<KeySlot>(slots));
}

// ownSlots_ is built from ownKeys_, and keys_ and index_ view the two owned vectors, so the owned
// members must be initialised first.
IdiomTable::IdiomTable(std::span<const std::byte> records, std::vector<IdiomKey> keys)
    : records_(records),
      ownKeys_(std::move(keys)),
      ownSlots_(KeyIndex::BuildSlots(ownKeys_)),
      keys_(ownKeys_),
      index_(ownSlots_) {}

// Owns nothing: the records, keys and slots are views of assets that must outlive the table.
IdiomTable::IdiomTable(std::span<const std::byte> records, std::span<const IdiomKey> keys,
                       std::span<const KeySlot> slots)
    : records_(records), keys_(keys), index_(slots) {}

// The field ends at its first NUL, or fills the whole width if it has none. For example, a width
// of 10 with a NUL at byte 6 gives 6 bytes.
std::string_view IdiomTable::Field(int record, std::size_t offset, std::size_t width) const {
  assert(record >= 0 && record < RecordCount());
  const char* start =
      reinterpret_cast<const char*>(records_.data() + static_cast<std::size_t>(record) * RecordSize + offset);
  const void* nul = std::memchr(start, 0, width);
  return {start, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - start) : width};
}

// Always IdiomTextSize bytes taken from the record's start, never cut at a NUL, unlike Field.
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

// The key is order-free, so any order of the four characters finds the same record.
int IdiomTable::FindIdiom(CharCode a, CharCode b, CharCode c, CharCode d) const {
  return index_.Find(IdiomKeyOf(a, b, c, d));
}

// Scans keys_ in record order and returns the first match; it needs no index.
int IdiomTable::FindIdiomLinearScan(CharCode a, CharCode b, CharCode c, CharCode d) const {
  const IdiomKey key = IdiomKeyOf(a, b, c, d);
  // The index never holds key 0; neither may the yardstick answer for it.
  if (key == 0) return -1;
  for (int i = 0; i < RecordCount(); ++i)
    if (keys_[static_cast<std::size_t>(i)] == key) return i;
  return -1;
}

}  // namespace jadeink::dictionary
