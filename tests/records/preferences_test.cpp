// The options: the texts a profile may hold and what is written back.
#include "records/preferences.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace jadeink::records {
namespace {

using Profile = std::map<std::string, std::string, std::less<>>;

Preferences Read(const Profile& profile) {
  return ReadPreferences([&](std::string_view key) -> std::optional<std::string> {
    const auto found = profile.find(key);
    if (found == profile.end()) return std::nullopt;
    return found->second;
  });
}

Profile Written(const Preferences& preferences) {
  Profile profile;
  WritePreferences(preferences,
                   [&](std::string_view key, const std::string& text) { profile[std::string(key)] = text; });
  return profile;
}

TEST(Preferences, AbsentKeysMeanEveryOptionOneButSpeak) {
  const Preferences preferences = Read({});
  EXPECT_TRUE(preferences.Sound);
  EXPECT_TRUE(preferences.Music);
  EXPECT_EQ(preferences.Level, 1);
  EXPECT_TRUE(preferences.DealDue);
  EXPECT_TRUE(preferences.Resume);
  EXPECT_FALSE(preferences.Speak);
  EXPECT_EQ(Written(preferences), (Profile{{"dealdue", "1"},
                                           {"level", "1"},
                                           {"music", "1"},
                                           {"resume", "1"},
                                           {"sound", "1"},
                                           {"speak", "0"}}));
}

// Speaking the cleared idioms is asked for: a text that is no digit keeps it off.
TEST(Preferences, SpeakIsOnOnlyForADigitOtherThanZero) {
  const std::pair<std::string, bool> cases[] = {{"1", true}, {"5", true},  {"0", false},
                                                {"", false}, {"x", false}, {"-1", false}};
  for (const auto& [text, on] : cases) {
    EXPECT_EQ(Read({{"speak", text}}).Speak, on) << text;
    EXPECT_EQ(Written(Read({{"speak", text}})).at("speak"), on ? "1" : "0");
  }
}

// Only the first byte counts, and only when it is a digit: anything else is the default "1". A
// switch is on for any digit but 0, and is written back as "1" or "0".
TEST(Preferences, OnlyALeadingDigitCounts) {
  struct Case {
    std::string Text;
    bool Switch;  // as Sound or Music
    std::int32_t Level;
  };
  const std::vector<Case> cases{
      {"0", false, 1}, {"1", true, 1},  {"2", true, 2},        {"3", true, 3},
      {"7", true, 1},  {"10", true, 1}, {"", true, 1},         {"x", true, 1},
      {"-1", true, 1}, {" 0", true, 1}, {"\xB8\xDF", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const Preferences preferences = Read({{"sound", c.Text}, {"music", c.Text}, {"level", c.Text}});
    EXPECT_EQ(preferences.Sound, c.Switch);
    EXPECT_EQ(preferences.Music, c.Switch);
    EXPECT_EQ(preferences.Level, c.Level);
    EXPECT_EQ(Written(preferences).at("sound"), c.Switch ? "1" : "0");
    EXPECT_EQ(Written(preferences).at("level"), std::to_string(c.Level));
  }
}

}  // namespace
}  // namespace jadeink::records
