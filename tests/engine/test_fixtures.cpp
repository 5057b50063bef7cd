// The engine's test fixtures.
#include "engine/test_fixtures.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace jadeink::testing {
namespace {

// Gives the word each Effect shows in a log line. The "?" after the switch covers a value outside
// the listed enumerators.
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

// A function-local static, built on the first call and then shared by every test.
const FixtureTable& SmallTable() {
  static const FixtureTable table{"一心一意", "专心一意", "安邦定国", "定国安邦", "画龙点睛", "好自为之"};
  return table;
}

// Scans records from 0 and compares each record's text with the GBK form of the UTF-8 idiom, so
// the first matching record wins. For example, 一心一意 gives record 0 in SmallTable.
engine::TargetEntry Entry(const dictionary::IdiomTable& table, std::string_view idiomUtf8, int colour) {
  for (int record = 0; record < table.RecordCount(); ++record)
    if (table.IdiomText(record) == Gbk(idiomUtf8)) return {record, colour};
  throw std::invalid_argument("not an idiom of the table");
}

// The same lookup, run against SmallTable's table.
engine::TargetEntry Entry(std::string_view idiomUtf8, int colour) {
  return Entry(SmallTable().Table(), idiomUtf8, colour);
}

namespace {

// Adds each cell after a space, so a vanish of cells 3 and 4 reads "animate vanish 3 4".
std::string CellsLine(std::string line, const engine::CellBeads& beads) {
  for (const engine::CellBead& placed : beads) line += " " + std::to_string(placed.Cell);
  return line;
}

// One event as a log line.
struct EventLine {
  std::string operator()(const engine::BeadMoved& moved) const {
    return "move colour " + std::to_string(moved.Bead.Colour) + " from " +
           std::to_string(engine::RowOf(moved.Path.Front())) + "," +
           std::to_string(engine::ColumnOf(moved.Path.Front()));
  }
  std::string operator()(const engine::BeadsVanished& vanished) const {
    return CellsLine("animate vanish", vanished.Beads);
  }
  std::string operator()(const engine::BeadsDealt& dealt) const {
    return CellsLine("animate appear", dealt.Beads);
  }
  std::string operator()(const engine::BoardReplaced&) const { return "repaint"; }
  std::string operator()(const engine::TargetsChanged&) const { return "targets"; }
  std::string operator()(const engine::BonusCountChanged& changed) const {
    return "bonus " + std::to_string(changed.BonusCount);
  }
  std::string operator()(const engine::ExplanationShown& shown) const {
    return "explain " + std::to_string(shown.Record);
  }
  std::string operator()(const engine::EffectPlayed& played) const {
    // For example, a GameOver effect played with StopFirst reads "effect game over stop".
    return std::string("effect ") + EffectName(played.Effect) + (played.StopFirst ? " stop" : "");
  }
  std::string operator()(const engine::GameEnded&) const { return "game over"; }
};

}  // namespace

// Appends rather than replaces. Events from several records pile up in Turn alongside steps that
// write to Turn directly; tests clear Turn.Events to start afresh.
void RecordingHooks::Read(const engine::TurnRecord& record) {
  Turn.Events.insert(Turn.Events.end(), record.Events.begin(), record.Events.end());
}

// Rebuilt from Turn.Events on every call, so it always reflects the events recorded so far.
std::vector<std::string> RecordingHooks::Log() const {
  std::vector<std::string> lines;
  for (const engine::TurnEvent& event : Turn.Events) lines.push_back(std::visit(EventLine{}, event));
  return lines;
}

// Collects only vanish and deal events, in the order they happened.
std::vector<engine::CellBeads> RecordingHooks::Animated() const {
  std::vector<engine::CellBeads> animated;
  for (const engine::TurnEvent& event : Turn.Events) {
    if (const auto* vanished = std::get_if<engine::BeadsVanished>(&event))
      animated.push_back(vanished->Beads);
    if (const auto* dealt = std::get_if<engine::BeadsDealt>(&event)) animated.push_back(dealt->Beads);
  }
  return animated;
}

std::vector<engine::Bead> RecordingHooks::Moved() const {
  std::vector<engine::Bead> moved;
  for (const engine::TurnEvent& event : Turn.Events)
    if (const auto* step = std::get_if<engine::BeadMoved>(&event)) moved.push_back(step->Bead);
  return moved;
}

// A prefix of "game over" matches only the game-end line, because the effect line begins with
// "effect".
std::vector<std::string> RecordingHooks::Lines(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : Log())
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

// Any nonzero mask entry counts as marked. Cells come out in ascending order.
std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask) {
  std::vector<engine::CellIndex> cells;
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
  return cells;
}

// Tries seeds 0, 1, 2 and so on, each with a freshly seeded generator. The loop has no upper
// bound, so it returns only once some seed satisfies draws.
std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws) {
  for (std::uint64_t seed = 0;; ++seed) {
    engine::Random random(seed);
    if (draws(random)) return seed;
  }
}

}  // namespace jadeink::testing
