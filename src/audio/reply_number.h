// Reading a status reply of the media device as a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace jadeink::audio {

// As a plain text-to-integer conversion reads it: optional leading blanks and sign, then decimal
// digits up to the first other character; 0 when the text does not start with a number. Values
// beyond 32 bits are held at the nearest bound.
std::int32_t ReadReplyNumber(std::string_view reply);

}  // namespace jadeink::audio
