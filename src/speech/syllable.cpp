// ParseMarkedSyllable: pinyin with tone marks to letters and a tone number.
#include "speech/syllable.h"

#include <array>
#include <optional>

#include "speech/utf8_characters.h"

namespace jadeink::speech {
namespace {

struct MarkedVowel {
  std::string_view character;
  char letter;
  int tone;
};

// Each vowel with a tone mark, and ü with and without one; ü is v to the voice.
constexpr std::array<MarkedVowel, 25> MarkedVowels{
    {{"ā", 'a', 1}, {"á", 'a', 2}, {"ǎ", 'a', 3}, {"à", 'a', 4}, {"ē", 'e', 1},
     {"é", 'e', 2}, {"ě", 'e', 3}, {"è", 'e', 4}, {"ī", 'i', 1}, {"í", 'i', 2},
     {"ǐ", 'i', 3}, {"ì", 'i', 4}, {"ō", 'o', 1}, {"ó", 'o', 2}, {"ǒ", 'o', 3},
     {"ò", 'o', 4}, {"ū", 'u', 1}, {"ú", 'u', 2}, {"ǔ", 'u', 3}, {"ù", 'u', 4},
     {"ǖ", 'v', 1}, {"ǘ", 'v', 2}, {"ǚ", 'v', 3}, {"ǜ", 'v', 4}, {"ü", 'v', NeutralTone}}};

const MarkedVowel* FindMarkedVowel(std::string_view character) {
  for (const MarkedVowel& vowel : MarkedVowels)
    if (vowel.character == character) return &vowel;
  return nullptr;
}

// A plain letter, lower-cased: the table capitalises a few syllables (`Wén`), never on a marked vowel.
std::optional<char> PlainLetter(std::string_view character) {
  if (character.size() != 1) return std::nullopt;
  const char c = character[0];
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return std::nullopt;
}

}  // namespace

std::optional<Syllable> ParseMarkedSyllable(std::string_view utf8) {
  const std::optional<std::vector<std::string_view>> characters = Utf8Characters(utf8);
  if (!characters || characters->empty()) return std::nullopt;
  Syllable syllable;
  bool marked = false;
  for (std::string_view character : *characters) {
    if (const std::optional<char> letter = PlainLetter(character)) {
      syllable.letters += *letter;
      continue;
    }
    const MarkedVowel* vowel = FindMarkedVowel(character);
    if (!vowel) return std::nullopt;
    syllable.letters += vowel->letter;
    if (vowel->tone == NeutralTone) continue;
    if (marked) return std::nullopt;
    marked = true;
    syllable.tone = vowel->tone;
  }
  return syllable;
}

std::string Numbered(const Syllable& syllable) {
  return syllable.letters + static_cast<char>('0' + syllable.tone);
}

}  // namespace jadeink::speech
