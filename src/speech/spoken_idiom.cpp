// SpokenSyllables, and the syllables written for the player and for the voice.
#include "speech/spoken_idiom.h"

#include <algorithm>
#include <optional>

#include "speech/tone_changes.h"
#include "speech/utf8_characters.h"

namespace jadeink::speech {
namespace {

// Splits at spaces and skips runs of them, so leading, trailing or doubled spaces never give an
// empty word: "  yī  shí " gives "yī" and "shí". For the last word find returns npos, and min caps
// the end at the text's size.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Puts ", " before the syllable at index pauseAfter and a single space elsewhere. Index 0 never
// gets a separator, so a pauseAfter of 0 means no comma at all. Four syllables with pauseAfter 2
// give "yi4 shi2, er4 niao3".
std::string Joined(std::span<const Syllable> syllables, std::size_t pauseAfter) {
  std::string text;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    if (i > 0) text += (i == pauseAfter) ? ", " : " ";
    text += Numbered(syllables[i]);
  }
  return text;
}

}  // namespace

// If any word fails to parse, the whole pinyin is rejected; no partial list is returned.
std::variant<std::vector<Syllable>, SpokenIdiomError> SpokenSyllables(std::string_view idiom,
                                                                      std::string_view pinyin) {
  const std::vector<std::string_view> words = Words(pinyin);
  if (words.empty()) return SpokenIdiomError::NoSyllables;
  std::vector<Syllable> syllables;
  for (std::string_view word : words) {
    std::optional<Syllable> syllable = ParseMarkedSyllable(word);
    if (!syllable) return SpokenIdiomError::NotPinyin;
    syllables.push_back(std::move(*syllable));
  }
  const std::optional<std::vector<std::string_view>> characters = Utf8Characters(idiom);
  // ApplyToneChanges asserts that both spans have the same size, so this check must come first. An
  // idiom that is not valid UTF-8, or whose character count differs, keeps the tones as parsed.
  if (characters && characters->size() == syllables.size()) ApplyToneChanges(*characters, syllables);
  return syllables;
}

std::string SyllablesLine(std::span<const Syllable> syllables) { return Joined(syllables, 0); }

std::string VoiceText(std::span<const Syllable> syllables) {
  // Only a four-syllable idiom gets the comma after its second syllable; any other length is
  // joined plainly.
  return Joined(syllables, syllables.size() == 4 ? 2 : 0);
}

}  // namespace jadeink::speech
