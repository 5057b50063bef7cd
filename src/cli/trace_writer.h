// --trace: one JSON object per line for every new game, move and bonus move of a selfplay run.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli/selfplay_recorder.h"
#include "dictionary/idiom_table.h"
#include "engine/game_state.h"

namespace jadeink::cli {

struct TraceMove {
  engine::CellIndex from;
  engine::CellIndex to;
  engine::Path path;
};

struct TraceBonus {
  engine::TargetEntry entry;
  int index;
};

// One step as the trace shows it; `before` is absent for a new game.
struct TraceStep {
  int game;
  std::string_view kind;  // "new", "move" or "bonus"
  std::optional<engine::Board> before;
  std::optional<TraceMove> move;
  std::optional<TraceBonus> bonus;
};

class TraceWriter {
 public:
  TraceWriter(std::ostream& out, const dictionary::IdiomTable& table) : out_(out), table_(table) {}

  void Write(const TraceStep& step, const StepRecord& record, const engine::GameState& state, int hintRecord);

 private:
  const std::string& Utf8Char(engine::CharCode ch);
  nlohmann::ordered_json Board(const engine::Board& board);
  std::string Entry(const engine::TargetEntry& entry) const;
  void AddStep(nlohmann::ordered_json& line, const TraceStep& step, const StepRecord& record,
               const engine::GameState& state);
  void AddOutcome(nlohmann::ordered_json& line, const StepRecord& record, const engine::GameState& state,
                  int hintRecord);

  std::ostream& out_;
  const dictionary::IdiomTable& table_;
  std::unordered_map<engine::CharCode, std::string> utf8Chars_;
};

}  // namespace jadeink::cli
