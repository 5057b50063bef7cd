// TraceWriter: the fields of a trace line, in UTF-8, with a JSON string escaper of our own.
#include "cli/trace_writer.h"

#include "dictionary/explanation_line.h"
#include "dictionary/gbk.h"

namespace jadeink::cli {
namespace {

void AppendCells(std::string& line, const std::vector<engine::CellIndex>& cells) {
  line += '[';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) line += ',';
    line += std::to_string(cells[i]);
  }
  line += ']';
}

void AppendPath(std::string& line, const engine::Path& path) {
  line += '[';
  for (std::size_t i = 0; i + 1 < engine::PathValues && path[i] != -1; i += 2) {
    line += i ? ",[" : "[";
    line += std::to_string(path[i]);
    line += ',';
    line += std::to_string(path[i + 1]);
    line += ']';
  }
  line += ']';
}

void AppendField(std::string& line, std::string_view name) {
  line += line.size() > 1 ? ",\"" : "\"";
  line.append(name);
  line += "\":";
}

void AppendNumberField(std::string& line, std::string_view name, long long value) {
  AppendField(line, name);
  line += std::to_string(value);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void TraceWriter::AppendChar(std::string& line, engine::CharCode ch) {
  if (ch == 0) {
    line += "\"\"";
    return;
  }
  auto found = utf8Chars_.find(ch);
  if (found == utf8Chars_.end()) {
    const char gbk[] = {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    std::string text;
    AppendJsonString(text, dictionary::GbkToUtf8(std::string_view(gbk, 2)).value_or("?"));
    found = utf8Chars_.emplace(ch, std::move(text)).first;
  }
  line += found->second;
}

void TraceWriter::AppendBoard(std::string& line, const engine::Board& board) {
  line += '[';
  for (std::size_t cell = 0; cell < engine::CellCount; ++cell) {
    line += cell ? ",[" : "[";
    AppendChar(line, board.Chars[cell]);
    line += ',';
    line += std::to_string(board.Colours[cell]);
    line += ']';
  }
  line += ']';
}

void TraceWriter::AppendEntry(std::string& line, const engine::TargetEntry& entry) {
  const auto idiom = dictionary::GbkToUtf8(std::string_view(entry).substr(0, dictionary::IdiomTextSize));
  AppendJsonString(line, idiom.value_or("?") + entry.substr(dictionary::IdiomTextSize));
}

void TraceWriter::Write(const TraceStep& step, const StepRecord& record, const engine::GameState& state,
                        int hintRecord) {
  std::string line = "{";
  AppendStep(line, step, record, state);
  AppendOutcome(line, record, state, hintRecord);
  out_ << line << "}\n";
}

void TraceWriter::AppendStep(std::string& line, const TraceStep& step, const StepRecord& record,
                             const engine::GameState& state) {
  AppendNumberField(line, "game", step.game);
  AppendField(line, "kind");
  AppendJsonString(line, step.kind);
  AppendField(line, "before");
  if (step.before)
    AppendBoard(line, *step.before);
  else
    line += "null";
  AppendField(line, "after");
  AppendBoard(line, state.Board);
  AppendField(line, "from");
  line += step.move ? std::to_string(step.move->from) : "null";
  AppendField(line, "to");
  line += step.move ? std::to_string(step.move->to) : "null";
  AppendField(line, "path");
  if (step.move)
    AppendPath(line, step.move->path);
  else
    line += "null";
  AppendField(line, "entry");
  if (step.bonus)
    AppendEntry(line, step.bonus->entry);
  else
    line += "null";
  AppendField(line, "entry_index");
  line += step.bonus ? std::to_string(step.bonus->index) : "null";
  AppendField(line, "passes");
  line += '[';
  for (std::size_t i = 0; step.move && i < record.passes.size(); ++i) {
    if (i) line += ',';
    AppendCells(line, record.passes[i]);
  }
  line += ']';
  AppendField(line, "removed");
  AppendCells(line, step.bonus ? record.vanished : std::vector<engine::CellIndex>{});
}

void TraceWriter::AppendOutcome(std::string& line, const StepRecord& record, const engine::GameState& state,
                                int hintRecord) {
  AppendField(line, "spawned");
  line += '[';
  for (std::size_t i = 0; i < record.spawned.size(); ++i) {
    line += i ? ",[" : "[";
    line += std::to_string(record.spawned[i].cell);
    line += ',';
    AppendChar(line, record.spawned[i].ch);
    line += ',';
    line += std::to_string(record.spawned[i].colour);
    line += ']';
  }
  line += ']';
  AppendNumberField(line, "score", state.Score);
  AppendNumberField(line, "chain", state.ChainScore);
  AppendNumberField(line, "bonus_mark", state.BonusMark);
  AppendNumberField(line, "bonus_count", state.BonusCount);
  AppendNumberField(line, "level", state.Level);
  AppendNumberField(line, "pool_capacity", state.PoolCapacity);
  AppendNumberField(line, "next_colour", state.NextColour);
  AppendField(line, "hint");
  AppendJsonString(line,
                   hintRecord < 0 ? std::string() : dictionary::ExplanationLineUtf8(table_, hintRecord));
  for (const auto& [name, entries] :
       {std::pair{"targets", &state.TargetList}, {"appended", &record.appended}}) {
    AppendField(line, name);
    line += '[';
    for (std::size_t i = 0; i < entries->size(); ++i) {
      if (i) line += ',';
      AppendEntry(line, (*entries)[i]);
    }
    line += ']';
  }
  AppendField(line, "pool");
  line += '[';
  for (std::size_t i = 0; i < static_cast<std::size_t>(state.CharacterPool.Count); ++i) {
    line += i ? ",[" : "[";
    AppendChar(line, state.CharacterPool.Chars[i]);
    line += ',';
    line += std::to_string(state.CharacterPool.Colours[i]);
    line += ']';
  }
  line += ']';
  AppendField(line, "game_over");
  line += record.gameOver ? "true" : "false";
}

}  // namespace jadeink::cli
