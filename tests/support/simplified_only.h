// The characters only simplified text uses, from OpenCC's own tables: the check that a text in a
// traditional script holds none of them.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "dictionary/script.h"

namespace jadeink::testing {

// The characters of a UTF-8 text, each once.
std::set<std::string> Utf8Characters(std::string_view text);

// For Taiwan or Hong Kong: the characters OpenCC always replaces when it converts to traditional,
// less those the region's own variants bring back (群 in Taiwan, 户 in Hong Kong). Read once per
// region from the tables the build writes; throws std::runtime_error when one cannot be read.
const std::set<std::string>& SimplifiedOnly(dictionary::Script region);

// The characters of `text` that only simplified text uses, in the region's eyes.
std::set<std::string> SimplifiedOnlyIn(std::string_view text, dictionary::Script region);

}  // namespace jadeink::testing
