// Utf8Characters: cuts a UTF-8 text at each lead byte, checking the continuation bytes.
#include "speech/utf8_characters.h"

#include <cstddef>

namespace jadeink::speech {
namespace {

// The length of the sequence that `lead` starts, or 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// An overlong three-byte form (E0 followed by 80-9F) would let two byte strings name one character.
bool IsOverlong(std::string_view sequence) {
  return sequence.size() == 3 && static_cast<unsigned char>(sequence[0]) == 0xE0 &&
         static_cast<unsigned char>(sequence[1]) < 0xA0;
}

}  // namespace

std::optional<std::vector<std::string_view>> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size()) return std::nullopt;
    const std::string_view sequence = text.substr(at, length);
    for (std::size_t i = 1; i < length; ++i)
      if (!IsContinuation(sequence[i])) return std::nullopt;
    if (IsOverlong(sequence)) return std::nullopt;
    characters.push_back(sequence);
    at += length;
  }
  return characters;
}

}  // namespace jadeink::speech
