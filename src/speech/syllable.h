// One syllable as the voice takes it: its letters (ü written v) and its tone number, 5 for the neutral tone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jadeink::speech {

inline constexpr int NeutralTone = 5;

struct Syllable {
  std::string letters;  // lower-case a to z, ü as v
  int tone = NeutralTone;

  friend bool operator==(const Syllable&, const Syllable&) = default;
};

// A syllable of the table's pinyin, tone-marked (`huà`, `lǜ`, `Wén`; unmarked for the neutral
// tone), as the voice's letters and tone. Nothing for an empty text, a character that is no
// pinyin letter, or more than one tone mark.
std::optional<Syllable> ParseMarkedSyllable(std::string_view utf8);

// The syllable as the voice reads it: `hua4`, `lv4`, `de5`.
std::string Numbered(const Syllable& syllable);

}  // namespace jadeink::speech
