// ApplyToneChanges: the one place where the spoken tones of 一 and 不 are decided.
//
// 不 is bu2 before a fourth tone, else bu4.
// 一 is yi2 before a fourth tone and yi4 before any other tone (the neutral one too), except where
// it keeps yi1 because it ends the idiom or counts or orders:
//   - it is the last character: 始终如一, 天下第一;
//   - it follows 第 or a numeral, as an ordinal or a digit of a number: 第一, 十一, 万一;
//   - a digit follows it, as in counting: 一五一十, 略知一二;
//   - it is the second character and the last is a numeral, one set against another number as
//     the object of the verb before it, not a measure of the word after it: 举一反三, 说一不二,
//     独一无二, 数一数二, 杀一儆百.
// The tone a change looks at is the next character's own: 一 counts as first tone and 不 as
// fourth, whichever tone the table printed for them (it prints a few already changed, some
// wrongly: 别创一格 yí gé).
#include "speech/tone_changes.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace jadeink::speech {
namespace {

constexpr std::string_view One = "一";
constexpr std::string_view Not = "不";
constexpr std::string_view OrdinalPrefix = "第";

// The characters that count one after another (两 is left out: it measures, as in 一两天).
constexpr std::array<std::string_view, 11> Digits{"〇", "一", "二", "三", "四", "五",
                                                  "六", "七", "八", "九", "十"};
// The digits and the characters that multiply them, which a digit before 一 can be part of.
constexpr std::array<std::string_view, 5> Multipliers{"零", "百", "千", "万", "亿"};

constexpr int FourthTone = 4;

bool IsDigit(std::string_view character) {
  return std::find(Digits.begin(), Digits.end(), character) != Digits.end();
}

bool IsNumeral(std::string_view character) {
  return IsDigit(character) ||
         std::find(Multipliers.begin(), Multipliers.end(), character) != Multipliers.end();
}

bool IsOne(std::string_view character, const Syllable& syllable) {
  return character == One && syllable.letters == "yi";
}

bool IsNot(std::string_view character, const Syllable& syllable) {
  return character == Not && syllable.letters == "bu";
}

// The tone of the character at `at` in its own right, before any change.
int OwnTone(std::span<const std::string_view> characters, std::span<const Syllable> syllables,
            std::size_t at) {
  if (IsOne(characters[at], syllables[at])) return 1;
  if (IsNot(characters[at], syllables[at])) return FourthTone;
  return syllables[at].tone;
}

// Whether the 一 at `at` counts or orders, or ends the idiom, and so keeps its first tone.
bool OneKeepsFirstTone(std::span<const std::string_view> characters, std::size_t at) {
  const std::size_t last = characters.size() - 1;
  if (at == last) return true;
  if (at > 0 && (characters[at - 1] == OrdinalPrefix || IsNumeral(characters[at - 1]))) return true;
  if (IsDigit(characters[at + 1])) return true;
  return at == 1 && last == 3 && IsNumeral(characters[last]);
}

}  // namespace

void ApplyToneChanges(std::span<const std::string_view> characters, std::span<Syllable> syllables) {
  assert(characters.size() == syllables.size());
  const std::size_t count = characters.size();
  if (count == 0) return;
  std::vector<int> nextTones(count, 0);
  // Every change looks at the next character's own tone, so all are read before any changes.
  for (std::size_t at = 0; at + 1 < count; ++at) nextTones[at] = OwnTone(characters, syllables, at + 1);
  for (std::size_t at = 0; at < count; ++at) {
    const bool beforeFourth = at + 1 < count && nextTones[at] == FourthTone;
    if (IsNot(characters[at], syllables[at])) {
      syllables[at].tone = beforeFourth ? 2 : FourthTone;
    } else if (IsOne(characters[at], syllables[at])) {
      if (OneKeepsFirstTone(characters, at))
        syllables[at].tone = 1;
      else
        syllables[at].tone = beforeFourth ? 2 : FourthTone;
    }
  }
}

}  // namespace jadeink::speech
