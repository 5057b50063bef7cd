// Builds the hash index; the table is kept under half full so probes stay short.
#include "dictionary/key_index.h"

#include <bit>

namespace jadeink::dictionary {

KeyIndex::KeyIndex(std::span<const IdiomKey> keys) {
  const std::size_t size = std::bit_ceil(keys.size() * 2 + 2);
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  shift_ = 64 - std::countr_zero(size);
  for (std::size_t record = 0; record < keys.size(); ++record) {
    const IdiomKey key = keys[record];
    if (key == 0) continue;
    std::size_t i = SlotOf(key);
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask_;
    if (slots_[i].key == 0) slots_[i] = Slot{key, static_cast<std::int32_t>(record)};
  }
}

}  // namespace jadeink::dictionary
