// The tone changes of 一 and 不 that the voice does not make itself (it makes the third tone's own).
#pragma once

#include <span>
#include <string_view>

#include "speech/syllable.h"

namespace jadeink::speech {

// Changes the tones of 一 (read yi) and 不 (read bu) among an idiom's syllables, one syllable per
// character, as they are said; every other syllable, and a 不 read otherwise (fǒu), stays as the
// table wrote it. The rule and its exceptions are written in tone_changes.cpp, and only there.
void ApplyToneChanges(std::span<const std::string_view> characters, std::span<Syllable> syllables);

}  // namespace jadeink::speech
