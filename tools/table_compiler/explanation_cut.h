// Shortening an explanation to the room of its record field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jadeink::table_compiler {

// The GBK explanation unchanged when it has at most `limit` bytes; otherwise cut just after the
// last full-width "。" or "；" that fits, or, without one, after the last whole character that
// fits. Never splits a double-byte character.
std::string CutExplanation(std::string_view gbk, std::size_t limit);

}  // namespace jadeink::table_compiler
