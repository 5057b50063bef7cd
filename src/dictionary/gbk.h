// Conversion between the game's GBK (code page 936) texts and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jadeink::dictionary {

// Both return nothing when the input holds a sequence the other side cannot represent.
std::optional<std::string> GbkToUtf8(std::string_view gbk);
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// The length in bytes of the GBK character that starts with this byte (1 or 2).
inline int GbkCharLength(unsigned char leadByte) { return leadByte >= 0x81 && leadByte <= 0xFE ? 2 : 1; }

}  // namespace jadeink::dictionary
