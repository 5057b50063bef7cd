// The check of an option that names a file to write.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace jadeink::main {

// Takes a file name, not the next option: "--screenshot --seed 5" names no file. An empty name or
// one beginning with '-' is refused with `refusal`, which says what the option needs.
CLI::Validator FileNameCheck(std::string refusal);

}  // namespace jadeink::main
