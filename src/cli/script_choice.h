// Which script the idioms are shown in when the profile does not say: the desktop's language.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dictionary/script.h"

namespace jadeink::cli {

// The value of an environment variable, or nothing when it is unset.
using Environment = std::function<const char*(const char* name)>;

// The profile's script when it has one; else that of the first Chinese language of the desktop's
// list (dictionary::ScriptOfLanguage), which is LANGUAGE (names separated by ':') and then the locale that
// LC_ALL, LC_MESSAGES or LANG names, as the desktop's own translations read them; else simplified.
dictionary::Script ChooseScript(std::optional<dictionary::Script> profile, const Environment& environment);

}  // namespace jadeink::cli
