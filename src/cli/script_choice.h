// Which script the idioms are shown in when the profile does not say: the desktop's language.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dictionary/script.h"

namespace jadeink::cli {

// The script a language name asks for: Taiwan for Chinese of Taiwan ("zh_TW.UTF-8", "zh-Hant"),
// Hong Kong for Chinese of Hong Kong or Macau ("zh_HK", "zh-Hant-MO"), simplified for any other
// Chinese ("zh", "zh_CN", "zh_SG", "zh-Hans-HK"); nothing for a language other than Chinese.
std::optional<dictionary::Script> ScriptOfLanguage(std::string_view language);

// The value of an environment variable, or nothing when it is unset.
using Environment = std::function<const char*(const char* name)>;

// The profile's script when it has one; else that of the first Chinese language of the desktop's
// list, which is LANGUAGE (names separated by ':') and then the locale that LC_ALL, LC_MESSAGES or
// LANG names, as the desktop's own translations read them; else simplified.
dictionary::Script ChooseScript(std::optional<dictionary::Script> profile, const Environment& environment);

}  // namespace jadeink::cli
