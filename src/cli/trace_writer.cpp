// TraceWriter: the fields of a trace line, in UTF-8, written as one compact JSON object by nlohmann-json.
#include "cli/trace_writer.h"

#include <nlohmann/json.hpp>

#include "dictionary/explanation_line.h"
#include "dictionary/gbk.h"

namespace jadeink::cli {
namespace {

// Keeps the fields in the order they are set: readers of the trace rely on it.
using Json = nlohmann::ordered_json;

// (row, column) pairs from the start cell on.
Json Path(const engine::Path& path) {
  // Each cell becomes a [row, column] pair; an empty path gives an empty array rather than null.
  Json steps = Json::array();
  for (const engine::CellIndex cell : path)
    steps.push_back(Json::array({engine::RowOf(cell), engine::ColumnOf(cell)}));
  return steps;
}

// Unlike Path, the cells are written as plain cell indices, not split into row and column.
Json Cells(const std::vector<engine::CellIndex>& cells) {
  Json list = Json::array();
  for (const engine::CellIndex cell : cells) list.push_back(cell);
  return list;
}

// The field function runs only when the optional holds a value; otherwise the key gets JSON null.
// Every key is therefore present on every line, and null marks a step without a move or bonus.
template <typename T, typename Field>
Json OrNull(const std::optional<T>& value, Field field) {
  return value ? Json(field(*value)) : Json(nullptr);
}

}  // namespace

// Converts each CharCode once and caches it. The returned reference stays valid because
// unordered_map never moves its elements on rehash. Code 0 is written as an empty string, and a
// code that GBK cannot decode is written as "?".
const std::string& TraceWriter::Utf8Char(engine::CharCode ch) {
  auto found = utf8Chars_.find(ch);
  if (found == utf8Chars_.end()) {
    // CharAt packs the first GBK byte into the low 8 bits, so the low byte goes first here. For
    // example, bytes B0 A1 give code 0xA1B0, which is split back into B0 then A1.
    const char gbk[] = {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    const std::string text =
        ch == 0 ? std::string() : dictionary::GbkToUtf8(std::string_view(gbk, 2)).value_or("?");
    found = utf8Chars_.emplace(ch, text).first;
  }
  return found->second;
}

// One [character, colour] pair per cell, in cell-index order, for all CellCount cells. Empty cells
// are included as "".
nlohmann::ordered_json TraceWriter::Board(const engine::Board& board) {
  Json cells = Json::array();
  for (std::size_t cell = 0; cell < engine::CellCount; ++cell)
    cells.push_back(Json::array({Utf8Char(board.Chars[cell]), board.Colours[cell]}));
  return cells;
}

// The idiom followed by its colour in decimal, as the list's entries have always been written.
std::string TraceWriter::Entry(const engine::TargetEntry& entry) const {
  // If the idiom does not convert, "?" stands in for it, and the colour digits are still appended.
  return dictionary::GbkToUtf8(table_.IdiomText(entry.Record)).value_or("?") + std::to_string(entry.Colour);
}

void TraceWriter::Write(const TraceStep& step, const StepRecord& record, const engine::GameState& state,
                        int hintRecord) {
  // ordered_json keeps insertion order, so calling AddStep before AddOutcome puts the step's
  // fields ahead of the outcome's on every line.
  Json line;
  AddStep(line, step, record, state);
  AddOutcome(line, record, state, hintRecord);
  // The texts are UTF-8 of our own making; a damaged one is shown, never allowed to stop the run.
  out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void TraceWriter::AddStep(nlohmann::ordered_json& line, const TraceStep& step, const StepRecord& record,
                          const engine::GameState& state) {
  line["game"] = step.game;
  line["kind"] = step.kind;
  // A "new" step has no board before it, so its value is null.
  line["before"] = step.before ? Board(*step.before) : Json(nullptr);
  line["after"] = Board(state.Board);
  line["from"] = OrNull(step.move, [](const TraceMove& move) { return move.from; });
  line["to"] = OrNull(step.move, [](const TraceMove& move) { return move.to; });
  line["path"] = OrNull(step.move, [](const TraceMove& move) { return Path(move.path); });
  line["entry"] = OrNull(step.bonus, [this](const TraceBonus& bonus) { return Entry(bonus.entry); });
  line["entry_index"] = OrNull(step.bonus, [](const TraceBonus& bonus) { return bonus.index; });
  Json passes = Json::array();
  // Passes are listed only for a move. New-game and bonus lines get an empty list even if the
  // record holds passes.
  if (step.move)
    for (const auto& pass : record.passes) passes.push_back(Cells(pass));
  line["passes"] = std::move(passes);
  // Removed cells are reported only for a bonus step; other steps get an empty list.
  line["removed"] = Cells(step.bonus ? record.vanished : std::vector<engine::CellIndex>{});
}

void TraceWriter::AddOutcome(nlohmann::ordered_json& line, const StepRecord& record,
                             const engine::GameState& state, int hintRecord) {
  // Each spawned bead is written as [cell index, character, colour].
  Json spawned = Json::array();
  for (const engine::CellBead& placed : record.spawned)
    spawned.push_back(Json::array({placed.Cell, Utf8Char(placed.Bead.Char), placed.Bead.Colour}));
  line["spawned"] = std::move(spawned);
  line["score"] = state.Score;
  line["chain"] = state.ChainScore;
  line["bonus_mark"] = state.BonusMark;
  line["bonus_count"] = state.BonusCount;
  line["level"] = state.Level;
  line["pool_capacity"] = state.PoolCapacity;
  line["next_colour"] = state.NextColour;
  // A negative hintRecord means there is no hint, written as an empty string rather than null.
  line["hint"] = hintRecord < 0 ? std::string() : dictionary::ExplanationLineUtf8(table_, hintRecord);
  // Pointers let the two-element initializer list refer to the state's and the record's vectors
  // without copying them. "targets" is written before "appended".
  for (const auto& [name, entries] :
       {std::pair{"targets", &state.TargetList}, {"appended", &record.appended}}) {
    Json list = Json::array();
    for (const engine::TargetEntry& entry : *entries) list.push_back(Entry(entry));
    line[name] = std::move(list);
  }
  Json pool = Json::array();
  // Only the first Count slots of the pool's arrays are in use and written.
  for (std::size_t i = 0; i < static_cast<std::size_t>(state.CharacterPool.Count); ++i)
    pool.push_back(Json::array({Utf8Char(state.CharacterPool.Chars[i]), state.CharacterPool.Colours[i]}));
  line["pool"] = std::move(pool);
  line["game_over"] = record.gameOver;
}

}  // namespace jadeink::cli
