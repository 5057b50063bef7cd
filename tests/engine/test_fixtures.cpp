// The engine's test fixtures.
#include "engine/test_fixtures.h"

#include <stdexcept>
#include <string>

namespace jadeink::testing {
namespace {

const char* EffectName(engine::Effect effect) {
  switch (effect) {
    case engine::Effect::Appear:
      return "appear";
    case engine::Effect::Vanish:
      return "vanish";
    case engine::Effect::BonusEarned:
      return "bonus earned";
    case engine::Effect::BonusSpent:
      return "bonus spent";
    case engine::Effect::GameOver:
      return "game over";
    case engine::Effect::Button:
      return "button";
  }
  return "?";
}

}  // namespace

const FixtureTable& SmallTable() {
  static const FixtureTable table{"一心一意", "专心一意", "安邦定国", "定国安邦", "画龙点睛", "好自为之"};
  return table;
}

engine::TargetEntry Entry(const dictionary::IdiomTable& table, std::string_view idiomUtf8, int colour) {
  for (int record = 0; record < table.RecordCount(); ++record)
    if (table.IdiomText(record) == Gbk(idiomUtf8)) return {record, colour};
  throw std::invalid_argument("not an idiom of the table");
}

engine::TargetEntry Entry(std::string_view idiomUtf8, int colour) {
  return Entry(SmallTable().Table(), idiomUtf8, colour);
}

void RecordingHooks::AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) {
  std::string line = mode == engine::AnimateMode::Appear ? "animate appear" : "animate vanish";
  for (const engine::CellBead& placed : beads) line += " " + std::to_string(placed.Cell);
  Log.push_back(line);
  Animated.push_back(beads);
}

void RecordingHooks::AnimateMove(const engine::Bead& bead, const engine::Path& path) {
  Log.push_back("move colour " + std::to_string(bead.Colour) + " from " +
                std::to_string(engine::RowOf(path.Front())) + "," +
                std::to_string(engine::ColumnOf(path.Front())));
  Moved.push_back(bead);
}

void RecordingHooks::PlayEffect(engine::Effect effect, bool stopFirst) {
  Log.push_back(std::string("effect ") + EffectName(effect) + (stopFirst ? " stop" : ""));
}

bool RecordingHooks::CheckHighScore() {
  Log.push_back("check high score");
  return EntersHighScore;
}

std::vector<std::string> RecordingHooks::Lines(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : Log)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask) {
  std::vector<engine::CellIndex> cells;
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
  return cells;
}

std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws) {
  for (std::uint64_t seed = 0;; ++seed) {
    engine::Random random(seed);
    if (draws(random)) return seed;
  }
}

}  // namespace jadeink::testing
