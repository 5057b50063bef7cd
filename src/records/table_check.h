// Whether the bytes of a high-score file can be a table at all, so that a damaged file is never taken for
// scores.
#pragma once

#include <optional>
#include <string_view>

namespace jadeink::records {

enum class TableFault {
  // Not a whole number of 92-byte rows, or more than ten of them.
  Length,
  // A level outside 0 to 3.
  Level,
  // A name whose bytes up to its zero are not GBK text.
  Name,
};

struct TableProblem {
  TableFault Fault;
  // The first row at fault; -1 for the length.
  int Row = -1;
};

// The first reason the file's bytes cannot be a table; nothing for a table, a shorter one of whole
// valid rows included.
std::optional<TableProblem> FindTableProblem(std::string_view bytes);

}  // namespace jadeink::records
