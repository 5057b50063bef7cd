// The option texts of the user's profile and their values.
#include "records/preferences.h"

namespace jadeink::records {

// Only the first byte of either text is looked at: an empty text with default "1" gives '1' - '0',
// which is 1.
std::int32_t OptionValue(std::string_view text, std::string_view defaultText) {
  const bool digit = !text.empty() && text.front() >= '0' && text.front() <= '9';
  return (digit ? text.front() : defaultText.front()) - '0';
}

std::string OptionText(std::int32_t value) { return std::to_string(value); }

namespace {
// ScriptText falls back to the first entry, so this order decides the fallback.
constexpr std::array<std::pair<dictionary::Script, std::string_view>, 3> ScriptTexts{{
    {dictionary::Script::Simplified, "simplified"},
    {dictionary::Script::Taiwan, "taiwan"},
    {dictionary::Script::HongKong, "hongkong"},
}};
}  // namespace

std::string_view ScriptText(dictionary::Script script) {
  for (const auto& [value, text] : ScriptTexts)
    if (value == script) return text;
  return ScriptTexts[0].second;
}

std::optional<dictionary::Script> ScriptOfText(std::string_view text) {
  for (const auto& [value, name] : ScriptTexts)
    if (name == text) return value;
  return std::nullopt;
}

Preferences ReadPreferences(const ProfileReader& read) {
  std::array<std::int32_t, OptionKeys.size()> values{};
  // An absent key is given its default text; a present one that does not start with a digit falls
  // back to the same default inside OptionValue.
  for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
    values[i] = OptionValue(read(OptionKeys[i]).value_or(std::string(OptionDefaults[i])), OptionDefaults[i]);
  }
  Preferences preferences{.Sound = values[0] != 0,
                          .Music = values[1] != 0,
                          .Level = values[2],
                          .DealDue = values[3] != 0,
                          .Resume = values[4] != 0,
                          .Speak = values[5] != 0};
  // OptionValue can give any digit from 0 to 9 for the level, so "0" or "5" becomes 1 here.
  if (preferences.Level < 1 || preferences.Level > 3) preferences.Level = 1;
  // An absent script key reads as an empty text, which matches no entry and leaves Script empty.
  preferences.Script = ScriptOfText(read(ScriptKey).value_or(std::string()));
  return preferences;
}

std::array<std::int32_t, OptionKeys.size()> OptionValues(const Preferences& preferences) {
  // Must follow the order of OptionKeys, as the indices in ReadPreferences do.
  return {preferences.Sound ? 1 : 0,   preferences.Music ? 1 : 0,  preferences.Level,
          preferences.DealDue ? 1 : 0, preferences.Resume ? 1 : 0, preferences.Speak ? 1 : 0};
}

void WritePreferences(const Preferences& preferences, const ProfileWriter& write) {
  const std::array<std::int32_t, OptionKeys.size()> values = OptionValues(preferences);
  for (std::size_t i = 0; i < OptionKeys.size(); ++i) write(OptionKeys[i], OptionText(values[i]));
  // Without a script, no call is made for the script key.
  if (preferences.Script) write(ScriptKey, std::string(ScriptText(*preferences.Script)));
}

}  // namespace jadeink::records
