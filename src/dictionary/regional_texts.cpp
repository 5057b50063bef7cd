// RegionalTexts: the numbers are read byte by byte, so neither alignment nor byte order matters.
#include "dictionary/regional_texts.h"

#include "texts/translate.h"

namespace jadeink::dictionary {
namespace {

// Builds the number from its last byte down, so the first byte ends up lowest: bytes 1, 0, 0, 0
// give 1.
std::uint32_t ReadNumber(std::span<const std::byte> bytes, std::size_t index) {
  std::uint32_t value = 0;
  for (std::size_t i = RegionalNumberSize; i-- > 0;)
    value = value << 8 | std::to_integer<std::uint32_t>(bytes[index * RegionalNumberSize + i]);
  return value;
}

}  // namespace

std::string Describe(RegionalTextsError error) {
  switch (error) {
    case RegionalTextsError::CountMismatch:
      return texts::Translate(
          "RegionalTexts", "the traditional texts built into the program are not one per idiom of the table");
    case RegionalTextsError::BrokenOffsets:
      return texts::Translate("RegionalTexts", "the traditional texts built into the program are damaged");
  }
  // Reached only for a value outside the enum's named cases.
  return texts::Translate("RegionalTexts", "the traditional texts built into the program cannot be loaded");
}

std::variant<RegionalTexts, RegionalTextsError> RegionalTexts::Load(std::span<const std::byte> bytes,
                                                                    int recordCount) {
  // The count is checked before any size is computed from it; a negative count or a count unlike
  // the table's is reported as the same mismatch.
  if (bytes.size() < RegionalNumberSize || recordCount < 0 ||
      ReadNumber(bytes, 0) != static_cast<std::uint32_t>(recordCount))
    return RegionalTextsError::CountMismatch;
  // For 2 records there are 5 offsets, so the text starts after (1 + 5) * 4 = 24 bytes.
  const std::size_t offsetCount = 2 * static_cast<std::size_t>(recordCount) + 1;
  const std::size_t textStart = (1 + offsetCount) * RegionalNumberSize;
  // Guards the subspan below, which would otherwise run past the end of `bytes`.
  if (bytes.size() < textStart) return RegionalTextsError::CountMismatch;
  const std::span<const std::byte> offsets =
      bytes.subspan(RegionalNumberSize, offsetCount * RegionalNumberSize);
  const std::size_t textSize = bytes.size() - textStart;
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < offsetCount; ++i) {
    const std::uint32_t offset = ReadNumber(offsets, i);
    // Offsets may repeat, giving an empty piece, but never fall back or point past the text.
    if (offset < previous || offset > textSize) return RegionalTextsError::BrokenOffsets;
    previous = offset;
  }
  // With the last offset equal to the text's size and every offset rising within it, every Piece
  // taken by Idiom or Explanation for a record below the count stays inside the text.
  if (previous != textSize) return RegionalTextsError::BrokenOffsets;
  // A view over the same bytes, not a copy, so `bytes` must outlive the texts.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data() + textStart), textSize);
  return RegionalTexts(offsets, text, recordCount);
}

std::uint32_t RegionalTexts::Offset(std::size_t index) const { return ReadNumber(offsets_, index); }

std::string_view RegionalTexts::Piece(std::size_t index) const {
  const std::uint32_t begin = Offset(index);
  // Piece reads offsets index and index + 1; for record r below N those are at most 2r + 2 <= 2N,
  // the last of the 2N + 1 offsets.
  return text_.substr(begin, Offset(index + 1) - begin);
}

}  // namespace jadeink::dictionary
