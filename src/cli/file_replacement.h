// A file written whole or not at all: the headless program's writes of files the player names.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace jadeink::cli {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over `path`,
// so that a failure at any step leaves `path` as it was (absent, or its old content) and no part
// file behind. The new file gets the usual permissions (0666 less the umask). The error of the
// step that failed, or none.
std::error_code ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace jadeink::cli
