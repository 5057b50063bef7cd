// One line of the idiom CSV split into its fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jadeink::table_compiler {

// Fields may be quoted ("" stands for one quote inside) or bare. Nothing when the quoting is
// broken: an unclosed quote, a quote inside a bare field, or text after a closing quote.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);

}  // namespace jadeink::table_compiler
