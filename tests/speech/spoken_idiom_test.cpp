// Tone-marked syllables to the voice's numbered ones, and the texts made of them.
#include "speech/spoken_idiom.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "speech/syllable.h"

namespace jadeink::speech {
namespace {

// A tone mark gives the digit and no mark gives 5. ü is written v and capitals are lowered, so lüè
// becomes lve4 and Wén becomes wen2.
TEST(Syllable, ReadsEachToneMarkAndUmlaut) {
  const struct {
    const char* marked;
    const char* numbered;
  } cases[] = {
      {"mā", "ma1"},   {"má", "ma2"},     {"mǎ", "ma3"},   {"mà", "ma4"}, {"ma", "ma5"},
      {"ē", "e1"},     {"shuǐ", "shui3"}, {"guō", "guo1"}, {"lǜ", "lv4"}, {"nǚ", "nv3"},
      {"lüè", "lve4"}, {"lǘ", "lv2"},     {"lǖ", "lv1"},   {"nü", "nv5"}, {"Wén", "wen2"},
  };
  for (const auto& c : cases) {
    const std::optional<Syllable> syllable = ParseMarkedSyllable(c.marked);
    ASSERT_TRUE(syllable) << c.marked;
    EXPECT_EQ(Numbered(*syllable), c.numbered);
  }
}

TEST(Syllable, RefusesWhatIsNoSyllable) {
  // Refused: empty text, tone digits, two marks in one syllable, a Chinese character, a trailing
  // space, a hyphen, and two malformed UTF-8 byte runs.
  for (const char* text : {"", "hua4", "hǎò", "中", "ma ", "a-b", "\xE0\x80\x80", "m\xC3"})
    EXPECT_FALSE(ParseMarkedSyllable(text)) << text;
}

TEST(SpokenIdiom, WritesTheSyllablesForThePlayerAndForTheVoice) {
  // Doubled and trailing spaces in the pinyin are ignored.
  const auto syllables = std::get<std::vector<Syllable>>(SpokenSyllables("画蛇添足", "huà  shé tiān zú "));
  EXPECT_EQ(SyllablesLine(syllables), "hua4 she2 tian1 zu2");
  // With four syllables a comma splits them into two pairs for the voice.
  EXPECT_EQ(VoiceText(syllables), "hua4 she2, tian1 zu2");  // the comma is the voice's pause
  const auto three = std::get<std::vector<Syllable>>(SpokenSyllables("悬龟系鱼", "xuán guī xì"));
  // With three syllables the voice text has no comma.
  EXPECT_EQ(VoiceText(three), "xuan2 gui1 xi4");
}

TEST(SpokenIdiom, RefusesPinyinItCannotSpeak) {
  EXPECT_EQ(std::get<SpokenIdiomError>(SpokenSyllables("画蛇添足", "")), SpokenIdiomError::NoSyllables);
  EXPECT_EQ(std::get<SpokenIdiomError>(SpokenSyllables("画蛇添足", "  ")), SpokenIdiomError::NoSyllables);
  EXPECT_EQ(std::get<SpokenIdiomError>(SpokenSyllables("画蛇添足", "huà 蛇 tiān zú")),
            SpokenIdiomError::NotPinyin);
  EXPECT_EQ(std::get<SpokenIdiomError>(SpokenSyllables("画蛇添足", "hua4 she2 tian1 zu2")),
            SpokenIdiomError::NotPinyin);
}

}  // namespace
}  // namespace jadeink::speech
