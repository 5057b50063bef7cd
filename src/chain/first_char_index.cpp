// Building FirstCharIndex by widening each character's range over the records it begins.
#include "chain/first_char_index.h"

#include <algorithm>

namespace jadeink::chain {

void FirstCharIndex::Build(std::span<const CharCode> firstCharacters) {
  const auto count = static_cast<RecordNumber>(firstCharacters.size());
  std::fill(ranges_.begin(), ranges_.end(), RecordRange{count, 0});
  for (RecordNumber i = 0; i < count; ++i) {
    RecordRange& range = ranges_[firstCharacters[static_cast<std::size_t>(i)]];
    range.last = std::max(range.last, i);
    range.first = std::min(range.first, i);
  }
}

}  // namespace jadeink::chain
