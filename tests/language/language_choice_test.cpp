// The desktop's languages pick English, or else the game's own Chinese.
#include "language/language_choice.h"

#include <gtest/gtest.h>

namespace jadeink::language {
namespace {

// The first desktop language that is either Chinese or shipped decides. Chinese gives nullopt, the
// game's own texts, and a language that is neither, like de, is passed over. "C" and an empty list
// also give nullopt.
TEST(LanguageChoice, FirstChineseOrTranslatedLanguageDecides) {
  const QStringList shipped{"en"};
  const struct {
    QStringList uiLanguages;
    std::optional<QString> chosen;
  } cases[] = {
      {{"en-US", "en-Latn-US", "en"}, "en"},
      {{"en-GB"}, "en"},
      {{"zh-CN", "zh-Hans-CN", "zh"}, std::nullopt},
      {{"zh-TW", "en"}, std::nullopt},                // Chinese first: the game's own texts
      {{"de-DE", "de", "en", "en-US"}, "en"},         // LANGUAGE=de:en falls back to English
      {{"de-DE", "de-Latn-DE", "de"}, std::nullopt},  // no German: Chinese
      {{"C"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& test : cases) {
    // Names the failing case's language list in the test output.
    SCOPED_TRACE(test.uiLanguages.join(',').toStdString());
    EXPECT_EQ(ChooseTranslation(test.uiLanguages, shipped), test.chosen);
  }
}

// Region or script picks the Traditional translation: TW and Hant go to zh_TW, HK and MO to zh_HK.
// The Hans script outweighs the HK region, and zh-CN ahead of zh-TW decides for the game's own
// Chinese.
TEST(LanguageChoice, ChineseOfTaiwanHongKongAndMacauTakesItsRegionsTraditionalTranslation) {
  const QStringList shipped{"en", "zh_HK", "zh_TW"};
  const struct {
    QStringList uiLanguages;
    std::optional<QString> chosen;
  } cases[] = {
      {{"zh-TW", "zh-Hant-TW", "zh"}, "zh_TW"},
      {{"zh-Hant"}, "zh_TW"},
      {{"zh-HK", "en"}, "zh_HK"},
      {{"zh-Hant-MO"}, "zh_HK"},
      {{"en", "zh-TW"}, "en"},
      {{"zh-CN", "zh-TW"}, std::nullopt},
      {{"zh-Hans-HK"}, std::nullopt},
      {{"de", "zh-MO"}, "zh_HK"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.uiLanguages.join(',').toStdString());
    EXPECT_EQ(ChooseTranslation(test.uiLanguages, shipped), test.chosen);
  }
  // A Traditional locale falls back to the game's own texts when its translation is not shipped,
  // even if English is.
  EXPECT_EQ(ChooseTranslation({"zh-TW"}, {"en"}), std::nullopt);  // none shipped: the game's own
}

// pt-BR takes pt_BR over pt, while pt-PT, which has no regional translation, takes the plain pt.
TEST(LanguageChoice, ARegionalTranslationWinsOverItsLanguage) {
  EXPECT_EQ(ChooseTranslation({"pt-BR"}, {"pt", "pt_BR"}), QString("pt_BR"));
  EXPECT_EQ(ChooseTranslation({"pt-PT"}, {"pt", "pt_BR"}), QString("pt"));
}

}  // namespace
}  // namespace jadeink::language
