// The spoken tones of 一 and 不 in each position and before each tone, with the exceptions.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "speech/spoken_idiom.h"

namespace jadeink::speech {
namespace {

struct ToneCase {
  const char* idiom;
  const char* pinyin;  // as the table writes it
  const char* spoken;
};

std::string Spoken(const char* idiom, const char* pinyin) {
  const auto syllables = SpokenSyllables(idiom, pinyin);
  if (!std::holds_alternative<std::vector<Syllable>>(syllables)) return "(not pinyin)";
  return SyllablesLine(std::get<std::vector<Syllable>>(syllables));
}

TEST(ToneChanges, OneBeforeEachToneInEachPosition) {
  const ToneCase cases[] = {
      {"一心一意", "yī xīn yī yì", "yi4 xin1 yi2 yi4"},              // before the first and fourth
      {"一成不变", "yī chéng bù biàn", "yi4 cheng2 bu2 bian4"},      // before the second
      {"一举两得", "yī jǔ liǎng dé", "yi4 ju3 liang3 de2"},          // before the third
      {"一见钟情", "yī jiàn zhōng qíng", "yi2 jian4 zhong1 qing2"},  // before the fourth
      {"一股脑儿", "yī gǔ nǎo er", "yi4 gu3 nao3 er5"},
      {"不一而足", "bù yī ér zú", "bu4 yi4 er2 zu2"},  // second, no number at the end
      {"万众一心", "wàn zhòng yī xīn", "wan4 zhong4 yi4 xin1"},
      {"九死一生", "jiǔ sǐ yī shēng", "jiu3 si3 yi4 sheng1"},  // a number before it, not next to it
      {"千钧一发", "qiān jūn yī fà", "qian1 jun1 yi2 fa4"},
      {"千篇一律", "qiān piān yī lǜ", "qian1 pian1 yi2 lv4"},
      // The table prints a few already changed, some wrongly; the character's own tone counts.
      {"别创一格", "bié chuàng yí gé", "bie2 chuang4 yi4 ge2"},
      {"不拔一毛", "bù bá yì máo", "bu4 ba2 yi4 mao2"},
  };
  for (const ToneCase& c : cases) EXPECT_EQ(Spoken(c.idiom, c.pinyin), c.spoken) << c.idiom;
}

TEST(ToneChanges, OneKeepsItsFirstToneWhereItEndsCountsOrOrders) {
  const ToneCase cases[] = {
      {"始终如一", "shǐ zhōng rú yī", "shi3 zhong1 ru2 yi1"},  // at the end
      {"天下第一", "tiān xià dì yī", "tian1 xia4 di4 yi1"},    // an ordinal
      {"二十一天", "èr shí yī tiān", "er4 shi2 yi1 tian1"},    // a digit of a number
      {"一五一十", "yī wǔ yī shí", "yi1 wu3 yi1 shi2"},        // counting
      {"略知一二", "lüè zhī yī èr", "lve4 zhi1 yi1 er4"},
      {"举一反三", "jǔ yī fǎn sān", "ju3 yi1 fan3 san1"},  // one set against another number
      {"说一不二", "shuō yī bù èr", "shuo1 yi1 bu2 er4"},
      {"独一无二", "dú yī wú èr", "du2 yi1 wu2 er4"},
      {"数一数二", "shǔ yī shǔ èr", "shu3 yi1 shu3 er4"},
      {"杀一儆百", "shā yī jǐng bǎi", "sha1 yi1 jing3 bai3"},
      {"有一得一", "yǒu yī dé yī", "you3 yi1 de2 yi1"},
  };
  for (const ToneCase& c : cases) EXPECT_EQ(Spoken(c.idiom, c.pinyin), c.spoken) << c.idiom;
}

TEST(ToneChanges, NotIsSecondToneBeforeAFourthOnly) {
  const ToneCase cases[] = {
      {"不知不觉", "bù zhī bù jué", "bu4 zhi1 bu4 jue2"},
      {"不可思议", "bù kě sī yì", "bu4 ke3 si1 yi4"},
      {"不计其数", "bù jì qí shù", "bu2 ji4 qi2 shu4"},
      {"一丝不苟", "yī sī bù gǒu", "yi4 si1 bu4 gou3"},
      {"一字不易", "yī zì bú yì", "yi2 zi4 bu2 yi4"},
      {"听而不闻", "tīng ér bú wén", "ting1 er2 bu4 wen2"},  // the table's bú before a second tone
      {"货而不售", "huò ér bu shòu", "huo4 er2 bu2 shou4"},  // and its neutral bu
      {"要还是不", "yào hái shì bù", "yao4 hai2 shi4 bu4"},  // at the end
      // 不 before 一 as the table prints it changed (yì): 一 is a first tone in its own right.
      {"不一而足", "bù yì ér zú", "bu4 yi4 er2 zu2"},
  };
  for (const ToneCase& c : cases) EXPECT_EQ(Spoken(c.idiom, c.pinyin), c.spoken) << c.idiom;
}

TEST(ToneChanges, LeaveOtherReadingsAndUnpairedSyllablesAlone) {
  const ToneCase cases[] = {
      {"以不济可", "yǐ fǒu jì kě", "yi3 fou3 ji4 ke3"},  // 不 read fǒu
      {"衣食父母", "yī shí fù mǔ", "yi1 shi2 fu4 mu3"},  // yī that is not 一
      {"一言为定", "yī yán wéi", "yi1 yan2 wei2"},       // three syllables for four characters
      {"文治武功", "Wén zhì wǔ gōng", "wen2 zhi4 wu3 gong1"},
  };
  for (const ToneCase& c : cases) EXPECT_EQ(Spoken(c.idiom, c.pinyin), c.spoken) << c.idiom;
}

}  // namespace
}  // namespace jadeink::speech
