// The options' lines in the text of an INI profile: read, and changed without touching anything
// else in it, by one set of rules, so that what the game saves is what it reads at the next start
// whatever else a person has put into the file.
//
// The rules: a line ends at a line feed (a carriage return alone does not end one); blanks (space,
// tab, carriage return) around a line do not count, nor does a byte-order mark before the first
// line. A line "[name]" opens the section `name`, byte for byte. Inside every section named
// "JadeInkBoard", a line whose text before its first '=', blanks trimmed, is exactly one of the
// option keys or the script key sets that key; the first such line counts. Nothing else has a meaning: a
// quote, a backslash or an unclosed bracket is one more byte of its line.
#pragma once

#include <string>
#include <string_view>

#include "records/preferences.h"

namespace jadeink::records {

// The options as a start reads them from the INI text; absent keys take their default, as
// ReadPreferences says. A value is the text after the '=', blanks trimmed, without one pair of
// enclosing double quotes (which a hand-edited profile may have).
Preferences ReadOptions(std::string_view ini);

// The INI text with "sound", "music", "level", "dealdue", "resume" and "speak" of the section "JadeInkBoard"
// set to the options' texts. Every other line, section, comment and byte (a byte-order mark, junk) stays as
// it was; keys the section lacks are added at its end, and a missing section at the end of the text. "script"
// is set, or added, only when the options have a script; without one, its lines that name a script go, so
// that the desktop's language decides again, and any other line of it stays.
std::string WithOptions(std::string_view ini, const Preferences& preferences);

}  // namespace jadeink::records
