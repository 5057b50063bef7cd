// An idiom's pinyin as the voice speaks it: numbered syllables after the tone changes, and the
// text the voice is fed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "speech/syllable.h"

namespace jadeink::speech {

enum class SpokenIdiomError {
  NoSyllables,  // the pinyin is empty
  NotPinyin,    // a word of the pinyin is no tone-marked syllable
};

// The idiom's syllables as said: the table's pinyin (UTF-8, syllables between spaces) numbered,
// with the tone changes of 一 and 不 by the idiom's characters (UTF-8). A pinyin whose syllables
// do not pair one to one with the characters is spoken as written, without the changes, since
// no syllable can then be known for 一 or 不.
std::variant<std::vector<Syllable>, SpokenIdiomError> SpokenSyllables(std::string_view idiom,
                                                                      std::string_view pinyin);

// The syllables between single spaces, as the player reads them: `yi4 shi2 er4 niao3`.
std::string SyllablesLine(std::span<const Syllable> syllables);

// The text the voice reads: the syllables with a comma between the two halves of a four-syllable
// idiom, where the voice pauses briefly.
std::string VoiceText(std::span<const Syllable> syllables);

}  // namespace jadeink::speech
