// The script the command line shows idioms in: the profile's, else the desktop's language.
#include "cli/script_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dictionary/script_of_language.h"

namespace jadeink::cli {
namespace {

using dictionary::Script;

// Only Chinese tags yield a script; letter case, the separator and an encoding suffix do not
// matter. An explicit Hans beats the HK region, Hant alone means Taiwan, bare zh means Simplified,
// and a Taiwan region under another language gives nothing.
TEST(ScriptOfLanguage, ReadsTheRegionOrScriptOfChineseOnly) {
  const std::pair<std::string_view, std::optional<Script>> cases[] = {
      {"zh_TW", Script::Taiwan},
      {"zh_TW.UTF-8", Script::Taiwan},
      {"zh-Hant", Script::Taiwan},
      {"zh_HK", Script::HongKong},
      {"zh_MO", Script::HongKong},
      {"zh-Hant-HK", Script::HongKong},
      {"ZH_hk.big5hkscs", Script::HongKong},
      {"zh_CN", Script::Simplified},
      {"zh_SG.GB18030", Script::Simplified},
      {"zh", Script::Simplified},
      {"zh-Hans-HK", Script::Simplified},
      {"en_US.UTF-8", std::nullopt},
      {"en_TW", std::nullopt},
      {"", std::nullopt},
      {"C", std::nullopt},
  };
  for (const auto& [language, script] : cases)
    EXPECT_EQ(dictionary::ScriptOfLanguage(language), script) << language;
}

// A profile script wins outright. Otherwise the first Chinese entry of LANGUAGE's colon list is
// used, then LC_ALL, LC_MESSAGES and LANG in that order, with empty values passed over. When
// nothing Chinese is found, the result is Simplified. For "en:zh_HK:zh_TW", en is skipped and
// HongKong is picked before LANG is read.
TEST(ChooseScript, TakesTheProfilesElseTheFirstChineseLanguageOfTheDesktop) {
  using Variables = std::map<std::string, std::string>;
  const struct {
    std::optional<Script> profile;
    Variables variables;
    Script expected;
  } cases[] = {
      {std::nullopt, {}, Script::Simplified},
      {std::nullopt, {{"LANG", "zh_TW.UTF-8"}}, Script::Taiwan},
      {Script::Simplified, {{"LANG", "zh_TW.UTF-8"}}, Script::Simplified},
      {std::nullopt, {{"LANGUAGE", "en:zh_HK:zh_TW"}, {"LANG", "zh_TW"}}, Script::HongKong},
      {std::nullopt, {{"LANGUAGE", "en"}, {"LANG", "zh_MO.UTF-8"}}, Script::HongKong},
      {std::nullopt, {{"LANGUAGE", "zh_CN:zh_TW"}}, Script::Simplified},
      {std::nullopt, {{"LC_ALL", "zh_TW"}, {"LC_MESSAGES", "zh_HK"}, {"LANG", "zh_CN"}}, Script::Taiwan},
      {std::nullopt, {{"LC_ALL", ""}, {"LC_MESSAGES", "zh_HK"}, {"LANG", "zh_TW"}}, Script::HongKong},
      {std::nullopt, {{"LANGUAGE", ""}, {"LANG", "de_DE"}}, Script::Simplified},
  };
  for (const auto& c : cases) {
    // The lookup answers from the case's map and returns nullptr for a name not in it, as
    // std::getenv does for an unset variable.
    const Script chosen = ChooseScript(c.profile, [&c](const char* name) -> const char* {
      const auto found = c.variables.find(name);
      return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    // The failure message shows the value of the alphabetically first variable, in std::map's
    // order.
    EXPECT_EQ(chosen, c.expected) << (c.variables.empty() ? "" : c.variables.begin()->second);
  }
}

}  // namespace
}  // namespace jadeink::cli
