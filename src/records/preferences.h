// The options kept in the user's profile, and the rule that turns their texts into values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/script.h"

namespace jadeink::records {

// Sound, Music, DealDue (the idioms due for review are dealt onto the board more often), Resume
// (the game in progress is kept between runs and resumed at the start) and Speak (each idiom
// cleared on the board is spoken) are switches; Level is 1 (low) to 3 (high) once loaded. The profile's texts
// for them exist only as they are read and written. Script is the script the idioms are shown in; nothing
// follows the desktop's language.
struct Preferences {
  bool Sound = false;
  bool Music = false;
  std::int32_t Level = 0;
  bool DealDue = false;
  bool Resume = false;
  bool Speak = false;
  std::optional<dictionary::Script> Script = std::nullopt;
};

inline constexpr std::string_view ProfileSection = "JadeInkBoard";
// In the order in which they are read and written.
inline constexpr std::array<std::string_view, 6> OptionKeys{"sound",   "music",  "level",
                                                            "dealdue", "resume", "speak"};
// What an absent key reads as, and an empty text or one that does not begin with a digit: every
// option is on (level 1) but speak, which a player asks for.
inline constexpr std::array<std::string_view, OptionKeys.size()> OptionDefaults{"1", "1", "1", "1", "1", "0"};
// The key of the script, a word rather than a number, kept apart from the numeric options: a
// profile without it stays without it.
inline constexpr std::string_view ScriptKey = "script";

// The text's first byte minus '0': "0" gives 0, "10" gives 1, "7" gives 7. Only a digit counts:
// an empty text, "x" or "-1" reads as the key's default (one of OptionDefaults), rather than as a
// stray number that would be written back at exit.
std::int32_t OptionValue(std::string_view text, std::string_view defaultText);
// The value as the profile stores it ("%d").
std::string OptionText(std::int32_t value);

// "simplified", "taiwan" or "hongkong" and back; any other text is no script (follow the desktop).
std::string_view ScriptText(dictionary::Script script);
std::optional<dictionary::Script> ScriptOfText(std::string_view text);

// The options' values in the order of OptionKeys.
std::array<std::int32_t, OptionKeys.size()> OptionValues(const Preferences& preferences);

// Reads the key's text, or nothing when the key is absent.
using ProfileReader = std::function<std::optional<std::string>(std::string_view key)>;
using ProfileWriter = std::function<void(std::string_view key, const std::string& text)>;

// The options as a start reads them: absent keys and texts that do not begin with a digit take
// their OptionDefaults,
// a sound or music text whose value is not 0 switches it on, a level outside 1..3 becomes 1; the
// script is read by ScriptOfText.
Preferences ReadPreferences(const ProfileReader& read);
// A switch is written "1" or "0", the level as its number, the script (only when there is one) by
// ScriptText.
void WritePreferences(const Preferences& preferences, const ProfileWriter& write);

}  // namespace jadeink::records
