// Reading and setting the options in a profile's text while keeping everything else in it.
#include "records/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace jadeink::records {
namespace {

using namespace std::string_literals;

// Compares each of the seven options on its own, so a failing check names the option that differs
// instead of the whole struct.
void ExpectOptions(const Preferences& read, const Preferences& expected) {
  EXPECT_EQ(read.Sound, expected.Sound);
  EXPECT_EQ(read.Music, expected.Music);
  EXPECT_EQ(read.Level, expected.Level);
  EXPECT_EQ(read.DealDue, expected.DealDue);
  EXPECT_EQ(read.Resume, expected.Resume);
  EXPECT_EQ(read.Speak, expected.Speak);
  EXPECT_EQ(read.Script, expected.Script);
}

// Each case saves the same options into a different profile text. In the "other sections" case,
// "sound = 5\r\n" becomes "sound=0\r\n" and keeps its line ending, while the missing keys are
// added with "\n" endings after the section's blank line and before "[Later]".
TEST(WithOptions, SetsTheSixKeysAndKeepsEveryOtherByte) {
  struct Case {
    const char* Name;
    std::string Ini;
    std::string Expected;
  };
  // In "as written before", the existing keys keep their order (level, music, sound) and only the
  // absent speak key is added. The last case shows that both sections of the game's name are
  // rewritten.
  const std::vector<Case> cases{
      {"no profile", "", "[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\ndealdue=0\nresume=0\nspeak=0\n"},
      {"as written before", "[JadeInkBoard]\nlevel=1\nmusic=0\nsound=1\ndealdue=1\nresume=1\n",
       "[JadeInkBoard]\nlevel=3\nmusic=1\nsound=0\ndealdue=0\nresume=0\nspeak=0\n"},
      {"other sections, comments, spaces and a missing key",
       "; mine\n[Other]\nsound=9\n\n[JadeInkBoard]\r\nsound = 5\r\nextra=x\r\n\n[Later]\nk=v",
       "; "
       "mine\n[Other]\nsound=9\n\n[JadeInkBoard]\r\nsound=0\r\nextra=x\r\n\nmusic=1\nlevel=3\ndealdue="
       "0\nresume=0\nspeak=0\n["
       "Later]\nk=v"},
      {"a byte-order mark and junk", "\xEF\xBB\xBF[JadeInkBoard]\nmusic=7\n\x01\xFF\xFEjunk\x00z\n"s,
       "\xEF\xBB\xBF[JadeInkBoard]\nmusic=1\n\x01\xFF\xFEjunk\x00z\nsound=0\nlevel=3\ndealdue=0\nresume=0\nspeak=0\n"s},
      {"no section and no final line feed", "[Other]\nk=v",
       "[Other]\nk=v\n[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\ndealdue=0\nresume=0\nspeak=0\n"},
      {"a lone carriage return does not end the line before the header", "k=v\r[JadeInkBoard]\nsound=1\n",
       "k=v\r[JadeInkBoard]\nsound=1\n[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\ndealdue=0\nresume=0\nspeak="
       "0\n"},
      {"a second section of the game's name takes the same texts",
       "[JadeInkBoard]\nsound=1\n[Other]\n[JadeInkBoard]\nlevel=2\n",
       "[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\ndealdue=0\nresume=0\nspeak=0\n[Other]\n[JadeInkBoard]"
       "\nlevel=3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The designated initializer leaves Speak and Script at their defaults. That is why every
    // expected text holds "speak=0" and no script line.
    EXPECT_EQ(
        WithOptions(c.Ini, {.Sound = false, .Music = true, .Level = 3, .DealDue = false, .Resume = false}),
        c.Expected);
  }
}

// The brace lists fill Sound, Music, Level, DealDue, Resume and then Speak, in that order; a
// five-value list leaves Speak at its default.
TEST(ReadOptions, ReadsTheTextsOfTheJadeInkBoardSection) {
  struct Case {
    std::string Ini;
    Preferences Expected;
  };
  // Worked values: "music=10" reads as on, because only its leading "1" counts. "level=7" falls
  // back to 1. "music=\"0\"" loses its quotes and reads off. For the repeated sound key, the first
  // line wins. Headers that differ by a blank, an escape or letter case do not match.
  const std::vector<Case> cases{
      {"", {1, 1, 1, 1, 1}},
      {"[Other]\nsound=0\n", {1, 1, 1, 1, 1}},
      {"[JadeInkBoard]\nsound=0\nmusic=10\nlevel=7\ndealdue=0\nresume=0\nspeak=1\n", {0, 1, 1, 0, 0, 1}},
      {"[JadeInkBoard]\nsound=\nmusic=x\nlevel=0\ndealdue=\nresume=\nspeak=x\n", {1, 1, 1, 1, 1, 0}},
      {"[JadeInkBoard]\nsound=1, 2\nmusic=\"0\"\nlevel = 3 \r\n", {1, 0, 3, 1, 1}},
      {"\xEF\xBB\xBF[JadeInkBoard]\nsound=0\nsound=1\n", {0, 1, 1, 1, 1}},
      {"[JadeInkBoard ]\nsound=0\n[JadeInk%42oard]\nmusic=0\n[jadeinkboard]\nlevel=2\n", {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ini);
    ExpectOptions(ReadOptions(c.Ini), c.Expected);
  }
}

// A script line appears only when Script holds a value. When it is empty, only the lines whose
// text names a script are dropped inside the game's section. "klingon" and the line under
// "[Other]" stay.
TEST(WithOptions, WritesTheScriptOnlyWhenThereIsOne) {
  using dictionary::Script;
  struct Case {
    const char* Name;
    std::string Ini;
    std::optional<Script> Chosen;
    std::string Expected;
  };
  // These texts already match the options built below, so the script lines are the only bytes a
  // save can change.
  const std::string numbers = "sound=1\nmusic=1\nlevel=1\ndealdue=1\nresume=1\nspeak=0\n";
  const std::vector<Case> cases{
      {"a profile without it stays without it", "[JadeInkBoard]\n" + numbers, std::nullopt,
       "[JadeInkBoard]\n" + numbers},
      {"chosen: added at the section's end", "[JadeInkBoard]\n" + numbers + "[Other]\n", Script::Taiwan,
       "[JadeInkBoard]\n" + numbers + "script=taiwan\n[Other]\n"},
      {"chosen: replaces every line of it, even a text that is no script",
       "[JadeInkBoard]\nscript = klingon\r\n" + numbers + "script=taiwan\n", Script::HongKong,
       "[JadeInkBoard]\nscript=hongkong\r\n" + numbers + "script=hongkong\n"},
      {"following the desktop again: the lines that name a script go, others stay",
       "[JadeInkBoard]\nscript=\"hongkong\"\nscript=klingon\n" + numbers + "[Other]\nscript=taiwan\n",
       std::nullopt, "[JadeInkBoard]\nscript=klingon\n" + numbers + "[Other]\nscript=taiwan\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // These ones match numbers, and Speak stays at its default, which is written as "speak=0".
    Preferences options{1, 1, 1, 1, 1};
    options.Script = c.Chosen;
    EXPECT_EQ(WithOptions(c.Ini, options), c.Expected);
  }
}

// The script is matched by its exact lower-case word after spaces and quotes are stripped.
// "Taiwan" therefore gives no script, and an empty first script line hides a later valid one.
TEST(ReadOptions, ReadsTheScriptByItsWordAndElseFollowsTheDesktop) {
  using dictionary::Script;
  const std::pair<std::string, std::optional<Script>> cases[] = {
      {"", std::nullopt},
      {"[JadeInkBoard]\nscript=simplified\n", Script::Simplified},
      {"[JadeInkBoard]\n script = taiwan \r\n", Script::Taiwan},
      {"[JadeInkBoard]\nscript=\"hongkong\"\n", Script::HongKong},
      {"[JadeInkBoard]\nscript=Taiwan\n", std::nullopt},
      {"[JadeInkBoard]\nscript=\nscript=taiwan\n", std::nullopt},  // the first line counts
      {"[Other]\nscript=taiwan\n", std::nullopt},
  };
  // The ini text is streamed into the failure message, so a failing case shows which profile it
  // came from.
  for (const auto& [ini, script] : cases) EXPECT_EQ(ReadOptions(ini).Script, script) << ini;
}

// Texts a person may leave in the profile, which another INI reader takes for the start or the end
// of a line, a section or a key: whatever they hold, the options saved are the ones read back, the
// text saved again stays the same, and the person's lines stay.
TEST(WithOptions, WhatIsSavedIsWhatIsReadWhateverElseTheProfileHolds) {
  struct Case {
    const char* Name;
    std::string Ini;
    // Kept is searched for as a substring of the saved text, not compared at a fixed position.
    std::string Kept;  // a part of the text that must come through byte for byte
  };
  const std::vector<Case> cases{
      {"an unclosed quote before the section",
       "[Other]\nnote=\"open\n[JadeInkBoard]\nsound=1\nmusic=1\nlevel=1\n", "note=\"open\n"},
      {"a line ending in a backslash before the section", "[Other]\npath=C:\\\n[JadeInkBoard]\nsound=1\n",
       "path=C:\\\n"},
      {"a header with a comment after it", "[Other] ; note\nsound=1\n[JadeInkBoard]\nmusic=1\n",
       "[Other] ; note\nsound=1\n"},
      {"a header without its closing bracket", "[JadeInkBoard]\nsound=1\n[Other\nnote=1\n",
       "[Other\nnote=1\n"},
      {"a lone carriage return before the header", "k=v\r[JadeInkBoard]\r\nsound=1\r\n",
       "k=v\r[JadeInkBoard]\r\n"},
      {"a second section with a blank in its name", "[JadeInkBoard]\nsound=1\n[JadeInkBoard ]\nsound=1\n",
       "[JadeInkBoard ]\nsound=1\n"},
      {"a second section with an escape in its name", "[JadeInkBoard]\nlevel=1\n[JadeInk%42oard]\nlevel=1\n",
       "[JadeInk%42oard]\nlevel=1\n"},
      {"a key spelled with a vertical tab", "[JadeInkBoard]\nsound=1\n\\vsound=1\n\vsound=1\n",
       "\\vsound=1\n\vsound=1\n"},
      {"a key after a byte-order mark", "[JadeInkBoard]\nsound=1\n\xEF\xBB\xBFsound=1\n",
       "\xEF\xBB\xBFsound=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The first set is all switches off with level 3 and no script; the second is all on with
    // level 2, speech and the Hong Kong script. Between them, every key is written both ways.
    for (const Preferences options :
         {Preferences{0, 0, 3, 0, 0}, Preferences{1, 1, 2, 1, 1, 1, dictionary::Script::HongKong}}) {
      const std::string saved = WithOptions(c.Ini, options);
      // The save must round-trip: reading the saved text gives back exactly the options that were
      // written.
      ExpectOptions(ReadOptions(saved), options);
      // Saving the already-saved text again must change nothing. Repeated saves therefore never
      // grow or drift the profile.
      EXPECT_EQ(WithOptions(saved, options), saved);
      // The person's own lines must still be present byte for byte after the save.
      EXPECT_NE(saved.find(c.Kept), std::string::npos) << saved;
    }
  }
}

}  // namespace
}  // namespace jadeink::records
