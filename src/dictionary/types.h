// Vocabulary of the idiom dictionary: characters, keys and the record layout of the idiom table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jadeink::dictionary {

// One Chinese character: its two GBK bytes read as a little-endian number. 0 is no character.
using CharCode = std::uint16_t;

// The four characters of an idiom sorted descending, packed little-endian into 8 bytes, so that
// two idioms of the same characters in any order have equal keys. Only compared for equality.
using IdiomKey = std::uint64_t;

inline constexpr std::size_t RecordSize = 158;
inline constexpr std::size_t IdiomOffset = 0;
inline constexpr std::size_t IdiomFieldSize = 9;
inline constexpr std::size_t IdiomTextSize = 8;
inline constexpr std::size_t PinyinOffset = 9;
inline constexpr std::size_t PinyinFieldSize = 28;
inline constexpr std::size_t ExplanationOffset = 37;
inline constexpr std::size_t ExplanationFieldSize = 121;
inline constexpr int KeyRoom = 13000;

}  // namespace jadeink::dictionary
