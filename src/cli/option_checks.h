// The checks that the commands' numeric options share.
#pragma once

#include <CLI/CLI.hpp>

namespace jadeink::cli {

// Accepts a whole decimal number from low to high and nothing else (no blanks, no base prefix,
// no exponent, no sign but '+'), and leaves it in plain decimal for the conversion that follows:
// the library's own conversion would read "010" as octal and "0x10" as hexadecimal.
// Use it with Option::transform.
CLI::Validator WholeNumber(long long low, long long high);

}  // namespace jadeink::cli
