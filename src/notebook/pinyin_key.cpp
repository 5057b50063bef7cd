// Tone marks off, ü to v: each accented letter of pinyin as the plain key a player types.
#include "notebook/pinyin_key.h"

#include <array>
#include <utility>

namespace jadeink::notebook {
namespace {

// The accented letters that pinyin uses (and the table's script g), as their plain letters.
constexpr std::array<std::pair<char32_t, char>, 31> AccentedLetters{{
    {U'ā', 'a'}, {U'á', 'a'}, {U'ǎ', 'a'}, {U'à', 'a'}, {U'ē', 'e'}, {U'é', 'e'}, {U'ě', 'e'}, {U'è', 'e'},
    {U'ê', 'e'}, {U'ī', 'i'}, {U'í', 'i'}, {U'ǐ', 'i'}, {U'ì', 'i'}, {U'ō', 'o'}, {U'ó', 'o'}, {U'ǒ', 'o'},
    {U'ò', 'o'}, {U'ū', 'u'}, {U'ú', 'u'}, {U'ǔ', 'u'}, {U'ù', 'u'}, {U'ü', 'v'}, {U'ǖ', 'v'}, {U'ǘ', 'v'},
    {U'ǚ', 'v'}, {U'ǜ', 'v'}, {U'Ü', 'v'}, {U'ń', 'n'}, {U'ň', 'n'}, {U'ǹ', 'n'}, {U'ɡ', 'g'},
}};

// Decodes the code point at `at` and moves past it; a malformed byte reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = more == 0 ? lead : lead & (0x3F >> more);
  for (; more > 0 && at < text.size(); --more, ++at) {
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) break;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

// The plain lower-case letter, a blank for white space, or 0 for anything else.
char PlainLetter(char32_t code) {
  if (code >= U'a' && code <= U'z') return static_cast<char>(code);
  if (code >= U'A' && code <= U'Z') return static_cast<char>(code - U'A' + U'a');
  if (code == U' ' || code == U'\t' || code == U'\u3000') return ' ';
  for (const auto& [accented, plain] : AccentedLetters)
    if (accented == code) return plain;
  return 0;
}

}  // namespace

std::string TonelessPinyin(std::string_view text, bool keepBlanks) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char letter = PlainLetter(NextCodePoint(text, at));
    if (letter == ' ') {
      if (keepBlanks && !key.empty() && key.back() != ' ') key += ' ';
    } else if (letter != 0) {
      key += letter;
    }
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

}  // namespace jadeink::notebook
