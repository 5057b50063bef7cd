// An open-addressing hash from IdiomKey to the first record holding it: FindIdiom in constant time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dictionary/types.h"

namespace jadeink::dictionary {

class KeyIndex {
 public:
  KeyIndex() = default;
  // Keys in record order; for a key that occurs more than once the first record is kept.
  explicit KeyIndex(std::span<const IdiomKey> keys);

  // The first record with this key, or -1. Key 0 is never stored (no idiom holds CharCode 0).
  int Find(IdiomKey key) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.key == key) return slot.record;
      if (slot.key == 0) return -1;
    }
  }

 private:
  struct Slot {
    IdiomKey key = 0;
    std::int32_t record = -1;
  };
  std::size_t SlotOf(IdiomKey key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_) & mask_;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 0;
};

}  // namespace jadeink::dictionary
