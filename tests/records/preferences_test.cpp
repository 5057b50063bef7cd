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

TEST(Preferences, AbsentKeysMeanEveryOptionOne) {
  const Preferences preferences = Read({});
  EXPECT_EQ(preferences.Sound, 1);
  EXPECT_EQ(preferences.Music, 1);
  EXPECT_EQ(preferences.Level, 1);
  EXPECT_EQ(preferences.DealDue, 1);
  EXPECT_EQ(preferences.Resume, 1);
  EXPECT_EQ(Written(preferences),
            (Profile{{"dealdue", "1"}, {"level", "1"}, {"music", "1"}, {"resume", "1"}, {"sound", "1"}}));
}

// Only the first byte counts, and only when it is a digit: anything else is the default "1".
TEST(Preferences, OnlyALeadingDigitCounts) {
  struct Case {
    std::string Text;
    std::int32_t Option;  // as Sound or Music
    std::int32_t Level;
  };
  const std::vector<Case> cases{
      {"0", 0, 1}, {"1", 1, 1}, {"2", 2, 2},  {"3", 3, 3},  {"7", 7, 1},        {"10", 1, 1},
      {"", 1, 1},  {"x", 1, 1}, {"-1", 1, 1}, {" 0", 1, 1}, {"\xB8\xDF", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const Preferences preferences = Read({{"sound", c.Text}, {"music", c.Text}, {"level", c.Text}});
    EXPECT_EQ(preferences.Sound, c.Option);
    EXPECT_EQ(preferences.Music, c.Option);
    EXPECT_EQ(preferences.Level, c.Level);
    EXPECT_EQ(Written(preferences).at("sound"), std::to_string(c.Option));
    EXPECT_EQ(Written(preferences).at("level"), std::to_string(c.Level));
  }
}

}  // namespace
}  // namespace jadeink::records
