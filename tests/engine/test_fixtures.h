// Test fixtures for the engine: the small idiom table most tests play with, target entries, and a
// recorder of turn records and hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/hooks.h"
#include "engine/turn_record.h"
#include "support/board_drawing.h"
#include "support/idiom_table_builder.h"

namespace jadeink::testing {

// The idioms most engine tests use: 一心一意, 专心一意, 安邦定国, 定国安邦, 画龙点睛, 好自为之.
const FixtureTable& SmallTable();

// A TargetList entry: the first record of the table (SmallTable unless given) holding this idiom,
// and the colour. Throws std::invalid_argument when the table lacks the idiom.
engine::TargetEntry Entry(const dictionary::IdiomTable& table, std::string_view idiomUtf8, int colour);
engine::TargetEntry Entry(std::string_view idiomUtf8, int colour);

// Collects what the operations did: the events of every turn record handed to Read (or built in
// Turn by an internal step), and what the observing hooks saw.
class RecordingHooks : public engine::GameHooks {
 public:
  void BeadPlaced(const engine::CellBead& placed) override { Placed.push_back(placed.Cell); }
  void PassFinished(const engine::CellMask& removed) override { Passes.push_back(removed); }

  // Appends an operation's record to Turn.
  void Read(const engine::TurnRecord& record);
  // Every event of Turn as a short line, in order ("animate vanish 3 4 5 6", "effect appear", ...).
  std::vector<std::string> Log() const;
  // The log lines that start with this prefix.
  std::vector<std::string> Lines(std::string_view prefix) const;
  // The beads of every vanish and deal, and the bead of every move, in order.
  std::vector<engine::CellBeads> Animated() const;
  std::vector<engine::Bead> Moved() const;

  engine::TurnRecord Turn;
  std::vector<engine::CellIndex> Placed;
  std::vector<engine::CellMask> Passes;
};

// The cells a mask marks, in cell order.
std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask);

// The first seed from 0 on whose generator satisfies `draws` (given a freshly seeded generator).
std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws);

}  // namespace jadeink::testing
