// Pinyin without tones, as a player types it: lower-case Latin letters, ü written v.
#pragma once

#include <string>
#include <string_view>

namespace jadeink::notebook {

// The letters of `text` (UTF-8) with tone marks dropped and ü as 'v', in lower case. Blanks
// between syllables stay as one blank when `keepBlanks`, so that the key sorts syllable by
// syllable; everything else that is not a letter is dropped.
std::string TonelessPinyin(std::string_view text, bool keepBlanks = false);

}  // namespace jadeink::notebook
