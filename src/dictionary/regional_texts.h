// One region's traditional texts of every record: idiom and explanation in UTF-8, read in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace jadeink::dictionary {

// The layout the table compiler writes: the record count N, then 2N + 1 offsets into the text
// that follows them, all as 32-bit little-endian numbers. Record i's idiom runs from offset 2i to
// offset 2i + 1, its explanation from there to offset 2i + 2; the last offset is the text's size.
inline constexpr std::size_t RegionalNumberSize = 4;

enum class RegionalTextsError {
  CountMismatch,  // too short for its count, or not one entry per record of the table
  BrokenOffsets,  // offsets that go backwards or past the text
};

// The error as the player reads it, in the player's language.
std::string Describe(RegionalTextsError error);

class RegionalTexts {
 public:
  // `bytes` must outlive the texts. Checks the count against the table's and that the offsets
  // rise within the text; the texts themselves are the build's promise.
  static std::variant<RegionalTexts, RegionalTextsError> Load(std::span<const std::byte> bytes,
                                                              int recordCount);

  int RecordCount() const { return count_; }
  std::string_view Idiom(int record) const { return Piece(2 * static_cast<std::size_t>(record)); }
  std::string_view Explanation(int record) const { return Piece(2 * static_cast<std::size_t>(record) + 1); }

 private:
  RegionalTexts(std::span<const std::byte> offsets, std::string_view text, int count)
      : offsets_(offsets), text_(text), count_(count) {}
  std::uint32_t Offset(std::size_t index) const;
  std::string_view Piece(std::size_t index) const;

  std::span<const std::byte> offsets_;
  std::string_view text_;
  int count_;
};

}  // namespace jadeink::dictionary
