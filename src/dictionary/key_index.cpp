// Builds the hash index's slots and sets a lookup over them.
#include "dictionary/key_index.h"

#include <bit>
#include <cassert>

namespace jadeink::dictionary {
namespace {

// For 1024 slots countr_zero gives 10 and the shift is 54, so SlotOf keeps the product's top 10
// bits.
int ShiftFor(std::size_t slotCount) { return 64 - std::countr_zero(slotCount); }

}  // namespace

// For 3 keys, 3 * 2 + 2 = 8 slots; for 4 keys, 10 rounds up to 16. Even with no keys there are 2
// slots, so at least one stays empty and Find's probe ends.
std::size_t KeyIndex::SlotCountFor(std::size_t keyCount) { return std::bit_ceil(keyCount * 2 + 2); }

std::vector<KeySlot> KeyIndex::BuildSlots(std::span<const IdiomKey> keys) {
  std::vector<KeySlot> slots(SlotCountFor(keys.size()));
  const std::size_t mask = slots.size() - 1;
  const int shift = ShiftFor(slots.size());
  for (std::size_t record = 0; record < keys.size(); ++record) {
    const IdiomKey key = keys[record];
    if (key == 0) continue;
    std::size_t i = SlotOf(key, mask, shift);
    while (slots[i].key != 0 && slots[i].key != key) i = (i + 1) & mask;
    if (slots[i].key == 0) slots[i] = KeySlot{.key = key, .record = static_cast<std::int32_t>(record)};
  }
  return slots;
}

KeyIndex::KeyIndex(std::span<const KeySlot> slots)
    : slots_(slots), mask_(slots.size() - 1), shift_(ShiftFor(slots.size())) {
  assert(std::has_single_bit(slots.size()));
}

}  // namespace jadeink::dictionary
