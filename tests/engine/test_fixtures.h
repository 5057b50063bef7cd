// Test fixtures for the engine: the small idiom table most tests play with, target entries, recording hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/hooks.h"
#include "support/board_drawing.h"
#include "support/idiom_table_builder.h"

namespace jadeink::testing {

// The idioms most engine tests use: 一心一意, 专心一意, 安邦定国, 定国安邦, 画龙点睛, 好自为之.
const FixtureTable& SmallTable();

// A TargetList entry: the first record of the table (SmallTable unless given) holding this idiom,
// and the colour. Throws std::invalid_argument when the table lacks the idiom.
engine::TargetEntry Entry(const dictionary::IdiomTable& table, std::string_view idiomUtf8, int colour);
engine::TargetEntry Entry(std::string_view idiomUtf8, int colour);

// Logs every hook call as a short line, in order.
class RecordingHooks : public engine::GameHooks {
 public:
  void RepaintBoard() override { Log.push_back("repaint"); }
  void AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) override;
  void AnimateMove(const engine::Bead& bead, const engine::Path& path) override;
  void BonusCountChanged(int count) override { Log.push_back("bonus " + std::to_string(count)); }
  void ShowExplanation(int record) override { Log.push_back("explain " + std::to_string(record)); }
  void TargetListChanged(const std::vector<engine::TargetEntry>& /*entries*/) override {
    Log.push_back("targets");
  }
  void PlayEffect(engine::Effect effect, bool stopFirst) override;
  bool CheckHighScore() override;
  void ShowHighScores() override { Log.push_back("show high scores"); }
  void BeadPlaced(const engine::CellBead& placed) override { Placed.push_back(placed.Cell); }
  void PassFinished(const engine::CellMask& removed) override { Passes.push_back(removed); }

  // The log lines that start with this prefix.
  std::vector<std::string> Lines(std::string_view prefix) const;

  std::vector<std::string> Log;
  std::vector<engine::CellIndex> Placed;
  std::vector<engine::CellMask> Passes;
  // What each animation was handed: the beads of AnimateCells, the bead of AnimateMove.
  std::vector<engine::CellBeads> Animated;
  std::vector<engine::Bead> Moved;
  bool EntersHighScore = false;
};

// The cells a mask marks, in cell order.
std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask);

// The first seed from 0 on whose generator satisfies `draws` (given a freshly seeded generator).
std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws);

}  // namespace jadeink::testing
