// Player names: GBK bytes in a 16-byte field, at most 12 of them text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/high_score_table.h"

namespace jadeink::records {

// "佚名" in GBK: the name of an entry nobody has named.
inline constexpr std::string_view AnonymousName = "\xD8\xFD\xC3\xFB";

// The name's text: the bytes before its terminating zero.
std::string_view NameOf(const HighScoreEntry& row);

// Without leading and trailing bytes of code 32 or less (spaces and control characters). No
// byte of a double-byte GBK character is that low, so a cut never splits one.
std::string_view TrimName(std::string_view gbk);

// The length of the longest start of the text that fits in `limit` bytes without splitting a
// double-byte character.
std::size_t FittingLength(std::string_view gbk, std::size_t limit = NameLimit);

// Writes the text, cut to fit NameLimit, and its terminating zero; the bytes after the zero stay.
void StoreName(HighScoreEntry& row, std::string_view gbk);

}  // namespace jadeink::records
