// Which script a language name asks for.
#pragma once

#include <optional>
#include <string_view>

#include "dictionary/script.h"

namespace jadeink::dictionary {

// Taiwan for Chinese of Taiwan ("zh_TW.UTF-8", "zh-Hant"), Hong Kong for Chinese of Hong Kong or
// Macau ("zh_HK", "zh-Hant-MO"), simplified for any other Chinese ("zh", "zh_CN", "zh_SG",
// "zh-Hans-HK"); nothing for a language other than Chinese. The command line's script and the
// window's translation both follow it.
std::optional<Script> ScriptOfLanguage(std::string_view language);

}  // namespace jadeink::dictionary
