// An open-addressing hash from IdiomKey to the first record holding it: FindIdiom in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dictionary/types.h"

namespace jadeink::dictionary {

// One slot of the index; key 0 marks an empty one. The build writes the slots of the built-in
// table byte for byte as they lie in memory and the program reads them in place, so the layout
// is fixed and has no padding (whose bytes would be indeterminate).
struct KeySlot {
  IdiomKey key = 0;
  std::int32_t record = -1;
  std::int32_t unused = 0;
};
static_assert(sizeof(KeySlot) == 16 && alignof(KeySlot) == 8);

// Lookup over slots it does not own: slots built by BuildSlots, or built into the program.
class KeyIndex {
 public:
  // How many slots an index of this many keys has: a power of two over twice the count, so that
  // the index stays under half full and probes stay short.
  static std::size_t SlotCountFor(std::size_t keyCount);
  // The slots for keys in record order; for a key that occurs more than once the first record is kept.
  static std::vector<KeySlot> BuildSlots(std::span<const IdiomKey> keys);

  KeyIndex() = default;
  // The slots' count must be a power of two, with at least one slot empty.
  explicit KeyIndex(std::span<const KeySlot> slots);

  // The first record with this key, or -1. Key 0 is never stored (no idiom holds CharCode 0).
  int Find(IdiomKey key) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = SlotOf(key, mask_, shift_);; i = (i + 1) & mask_) {
      const KeySlot& slot = slots_[i];
      if (slot.key == key) return slot.record;
      if (slot.key == 0) return -1;
    }
  }

 private:
  // Where a key's probe starts among mask + 1 slots; shift is 64 - log2(mask + 1).
  static std::size_t SlotOf(IdiomKey key, std::size_t mask, int shift) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift) & mask;
  }

  std::span<const KeySlot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 0;
};

}  // namespace jadeink::dictionary
