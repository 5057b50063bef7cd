// The loaded idiom table: 158-byte records used in place, their keys, and the lookup FindIdiom.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dictionary/key_index.h"
#include "dictionary/types.h"

namespace jadeink::dictionary {

enum class TableError {
  Missing,   // no asset, or an empty one
  TooShort,  // shorter than one record
  TooLarge,  // more records than the key array has room for
  // Keys and index built beforehand (LoadPrebuilt) that cannot belong to the records:
  KeysMismatch,     // not one key per record
  IndexMismatch,    // not the number of slots KeyIndex::SlotCountFor gives for the records
  IndexMisaligned,  // keys or slots that do not start on an 8-byte boundary
};

// The error as the player reads it, in the player's language.
std::string Describe(TableError error);

class IdiomTable {
 public:
  // The asset must outlive the table: records are read in place, never copied. The keys and the
  // index are computed from them, which reads every record.
  static std::variant<IdiomTable, TableError> Load(std::span<const std::byte> asset);
  // The same table with its keys (one IdiomKey per record) and index (KeySlots) computed by the
  // build: all three are read in place, so loading neither reads a record nor allocates. Only
  // sizes and alignment are checked; that the keys are the records' is the build's promise.
  static std::variant<IdiomTable, TableError> LoadPrebuilt(std::span<const std::byte> asset,
                                                           std::span<const std::byte> keys,
                                                           std::span<const std::byte> slots);

  // Moving keeps the views valid (a vector's move keeps its buffer); a copy would not.
  IdiomTable(IdiomTable&&) = default;
  IdiomTable& operator=(IdiomTable&&) = default;

  int RecordCount() const { return static_cast<int>(keys_.size()); }
  std::string_view IdiomText(int record) const;    // the 8 bytes of the idiom
  std::string_view Pinyin(int record) const;       // up to its NUL
  std::string_view Explanation(int record) const;  // up to its NUL
  CharCode Character(int record, int position) const;
  IdiomKey Key(int record) const { return keys_[static_cast<std::size_t>(record)]; }

  // The first record whose idiom holds these four characters in any order, or -1. Four empty
  // cells (CharCode 0) are no idiom, even in a damaged table with a record of four zero characters.
  int FindIdiom(CharCode a, CharCode b, CharCode c, CharCode d) const;
  // The same answer by comparing the key with every record's in turn; a yardstick for tests and
  // benchmarks of FindIdiom.
  int FindIdiomLinearScan(CharCode a, CharCode b, CharCode c, CharCode d) const;

 private:
  IdiomTable(std::span<const std::byte> records, std::vector<IdiomKey> keys);
  IdiomTable(std::span<const std::byte> records, std::span<const IdiomKey> keys,
             std::span<const KeySlot> slots);
  std::string_view Field(int record, std::size_t offset, std::size_t width) const;

  std::span<const std::byte> records_;
  std::vector<IdiomKey> ownKeys_;   // computed by Load; empty when prebuilt
  std::vector<KeySlot> ownSlots_;   // computed by Load; empty when prebuilt
  std::span<const IdiomKey> keys_;  // ownKeys_ or the prebuilt keys
  KeyIndex index_;                  // over ownSlots_ or the prebuilt slots
};

}  // namespace jadeink::dictionary
