// Vocabulary of the idiom chain search: its sizes and the record numbers it works with.
#pragma once

#include <cstdint>

#include "dictionary/types.h"

namespace jadeink::chain {

using dictionary::CharCode;

// A record of the idiom table by its position in table order.
using RecordNumber = std::int32_t;

// The chain array holds this many positions; a search never wants more idioms than that.
inline constexpr int ChainRoom = 10000;
inline constexpr int CharCodeCount = 65536;
// The longest time limit whose deadline still lies within half the tick count's range of now.
inline constexpr std::int32_t MaxSeconds = 2147483;

}  // namespace jadeink::chain
