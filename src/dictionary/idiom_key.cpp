// IdiomKeyOf: sort four characters descending with the fixed exchange order, pack them.
#include "dictionary/idiom_key.h"

#include <array>
#include <cassert>
#include <utility>

namespace jadeink::dictionary {

// Little-endian: the byte at 2*position is the low byte, the next byte the high one. The text must
// hold at least IdiomTextSize bytes.
CharCode CharAt(std::string_view idiomText, int position) {
  assert(idiomText.size() >= IdiomTextSize && position >= 0 && position < 4);
  const auto low = static_cast<unsigned char>(idiomText[static_cast<std::size_t>(position) * 2]);
  const auto high = static_cast<unsigned char>(idiomText[static_cast<std::size_t>(position) * 2 + 1]);
  return static_cast<CharCode>(low | (high << 8));
}

// Sorts the four codes descending, so the order they arrive in does not matter, then packs the
// largest into the low 16 bits. For example, codes 1, 4, 2, 3 sort to 4, 3, 2, 1 and pack to
// 0x0001000200030004. Repeated codes are kept, so duplicates count.
IdiomKey IdiomKeyOf(CharCode a, CharCode b, CharCode c, CharCode d) {
  std::array<CharCode, 4> k{a, b, c, d};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (k[i] < k[j]) std::swap(k[i], k[j]);
  return IdiomKey{k[0]} | IdiomKey{k[1]} << 16 | IdiomKey{k[2]} << 32 | IdiomKey{k[3]} << 48;
}

IdiomKey IdiomKeyOf(std::string_view idiomText) {
  return IdiomKeyOf(CharAt(idiomText, 0), CharAt(idiomText, 1), CharAt(idiomText, 2), CharAt(idiomText, 3));
}

// Integer division drops a trailing partial record. Each key is read from the record's idiom at
// IdiomOffset.
std::vector<IdiomKey> RecordKeys(std::span<const std::byte> records) {
  std::vector<IdiomKey> keys(records.size() / RecordSize);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char* idiom = reinterpret_cast<const char*>(records.data() + i * RecordSize + IdiomOffset);
    keys[i] = IdiomKeyOf(std::string_view(idiom, IdiomTextSize));
  }
  return keys;
}

}  // namespace jadeink::dictionary
