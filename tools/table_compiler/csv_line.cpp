// SplitCsvLine: a record never spans lines, so an unclosed quote is an error, not a continuation.
#include "table_compiler/csv_line.h"

#include <algorithm>

namespace jadeink::table_compiler {
namespace {

// Reads the quoted field that starts at `pos` (on its opening quote); moves `pos` past the
// closing quote. Nothing when the quote is never closed.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos) {
  std::string field;
  for (++pos; pos < line.size(); ++pos) {
    if (line[pos] != '"') {
      field += line[pos];
    } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
      field += '"';
      ++pos;
    } else {
      ++pos;
      return field;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    if (pos < line.size() && line[pos] == '"') {
      std::optional<std::string> field = ReadQuoted(line, pos);
      if (!field) return std::nullopt;
      fields.push_back(std::move(*field));
    } else {
      const std::size_t end = std::min(line.find(',', pos), line.size());
      const std::string_view bare = line.substr(pos, end - pos);
      if (bare.find('"') != std::string_view::npos) return std::nullopt;
      fields.emplace_back(bare);
      pos = end;
    }
    if (pos == line.size()) return fields;
    if (line[pos] != ',') return std::nullopt;
    ++pos;
  }
}

}  // namespace jadeink::table_compiler
