// Which idioms the table holds, in which order, and their 158-byte records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "table_compiler/idiom_rows.h"

namespace jadeink::table_compiler {

inline constexpr std::size_t ShippedIdiomCount = 12000;

// The `count` rows of lowest rank (file order breaks ties), grouped by first character: groups in
// the order in which their character first begins an idiom in the file, file order inside a group.
std::vector<IdiomRow> ChooseRecords(std::vector<IdiomRow> rows, std::size_t count);

// The records one after another, every field NUL-terminated and every unused byte 0.
std::string WriteRecords(const std::vector<IdiomRow>& rows);

// The whole table from the CSV text, or the first malformed line.
std::variant<std::string, CompileError> CompileTable(std::string_view csv, std::size_t count);

}  // namespace jadeink::table_compiler
