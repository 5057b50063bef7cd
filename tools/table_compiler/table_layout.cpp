// ChooseRecords and WriteRecords: records that begin with the same character lie together.
#include "table_compiler/table_layout.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <unordered_map>

#include "dictionary/types.h"

namespace jadeink::table_compiler {
namespace {

// The idiom is 8 GBK bytes, so its first two bytes are its first character.
std::string_view FirstCharacter(const IdiomRow& row) { return std::string_view(row.idiom).substr(0, 2); }

// File positions of the chosen rows: the `count` lowest ranks, ties in file order.
std::vector<std::size_t> LowestRanks(const std::vector<IdiomRow>& rows, std::size_t count) {
  std::vector<std::size_t> positions(rows.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  // The stable sort keeps file order among equal ranks.
  std::stable_sort(positions.begin(), positions.end(),
                   [&rows](std::size_t a, std::size_t b) { return rows[a].rank < rows[b].rank; });
  // A `count` above the row count keeps every row.
  positions.resize(std::min(count, positions.size()));
  return positions;
}

}  // namespace

std::vector<IdiomRow> ChooseRecords(std::vector<IdiomRow> rows, std::size_t count) {
  std::unordered_map<std::string_view, std::size_t> groupOrder;
  // `size()` is read before insertion, so groups are numbered 0, 1, 2… in order of first
  // appearance. `try_emplace` keeps the first number. Groups are numbered over all rows, not just
  // the chosen ones.
  for (const IdiomRow& row : rows) groupOrder.try_emplace(FirstCharacter(row), groupOrder.size());
  std::vector<std::size_t> chosen = LowestRanks(rows, count);
  std::sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
    const std::size_t groupA = groupOrder.at(FirstCharacter(rows[a]));
    const std::size_t groupB = groupOrder.at(FirstCharacter(rows[b]));
    // Inside a group, the lower file position comes first.
    return groupA != groupB ? groupA < groupB : a < b;
  });
  std::vector<IdiomRow> ordered;
  ordered.reserve(chosen.size());
  // The map's keys view these strings, so the rows are moved only after the sort has finished
  // using it.
  for (std::size_t position : chosen) ordered.push_back(std::move(rows[position]));
  return ordered;
}

std::string WriteRecords(const std::vector<IdiomRow>& rows) {
  using namespace dictionary;
  // The table starts zero-filled, so every field shorter than its room ends in NUL.
  std::string table(rows.size() * RecordSize, '\0');
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const IdiomRow& row = rows[i];
    assert(row.idiom.size() == IdiomTextSize && row.pinyin.size() < PinyinFieldSize &&
           row.explanation.size() < ExplanationFieldSize);
    char* record = table.data() + i * RecordSize;
    // The idiom fills its field exactly and gets no NUL of its own.
    row.idiom.copy(record + IdiomOffset, IdiomTextSize);
    row.pinyin.copy(record + PinyinOffset, row.pinyin.size());
    row.explanation.copy(record + ExplanationOffset, row.explanation.size());
  }
  return table;
}

std::variant<std::string, CompileError> CompileTable(std::string_view csv, std::size_t count) {
  auto rows = ReadIdiomRows(csv);
  if (const auto* error = std::get_if<CompileError>(&rows)) return *error;
  // The `CompileError` from reading is passed on unchanged, with its line number.
  return WriteRecords(ChooseRecords(std::move(std::get<std::vector<IdiomRow>>(rows)), count));
}

}  // namespace jadeink::table_compiler
