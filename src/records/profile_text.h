// The options' lines in the text of an INI profile, changed without touching anything else in it.
#pragma once

#include <string>
#include <string_view>

#include "records/preferences.h"

namespace jadeink::records {

// The INI text with "sound", "music" and "level" of the section "JadeInkBoard" set to the
// options' texts. Every other line, section, comment and byte (a byte-order mark, junk) stays as
// it was; keys the section lacks are added at its end, and a missing section at the end of the text.
std::string WithOptions(std::string_view ini, const Preferences& preferences);

}  // namespace jadeink::records
