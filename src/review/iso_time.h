// Times as ISO-8601 text, as review logs hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jadeink::review {

// A date and time with its zone: YYYY-MM-DD, 'T' or a space, hh:mm with optional :ss and a
// fraction of a second (kept to the millisecond, further digits dropped), then 'Z' or an offset
// ±hh:mm, ±hhmm or ±hh. Milliseconds since the epoch; nothing for any other text, an impossible
// date or a time without a zone (which would name a different moment on each machine).
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

// The UTC time as YYYY-MM-DDThh:mm:ss.sssZ; a year past 9999 as +YYYYYY.
std::string FormatIsoTime(std::int64_t time);

}  // namespace jadeink::review
