// A UTF-8 text cut into its characters, each a view of its own bytes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace jadeink::speech {

// Each character's bytes in order; nothing when the text is not well-formed UTF-8 (a stray
// continuation byte, a sequence cut short, an overlong form).
std::optional<std::vector<std::string_view>> Utf8Characters(std::string_view text);

}  // namespace jadeink::speech
