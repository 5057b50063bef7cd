// How the chain dialog reads its edits: the trimmed start character and the lenient numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "chain/types.h"

namespace jadeink::chain {

// The start text in GBK with bytes up to 32 trimmed from both ends; its first two bytes read
// little-endian, a missing byte counting as 0 (so an empty text gives 0).
CharCode StartCharacter(std::string_view gbkText);

// A signed decimal: leading blanks and one sign allowed, reading stops at the first other
// character, no digits give 0. Values beyond 32 bits saturate rather than wrap.
std::int32_t ReadSignedDecimal(std::string_view text);

}  // namespace jadeink::chain
