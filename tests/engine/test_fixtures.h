// Test fixtures for the engine: an in-memory idiom table, boards drawn as text, recording hooks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/idiom_table.h"
#include "engine/game.h"
#include "engine/hooks.h"

namespace jadeink::testing {

// One character (UTF-8) as its CharCode.
dictionary::CharCode Char(std::string_view utf8);

struct FixtureRecord {
  std::string idiom;  // UTF-8, four characters
  std::string pinyin = "py";
  std::string explanation = "ex";
};

// An idiom table of a few records made in memory; the records live as long as the fixture.
class FixtureTable {
 public:
  explicit FixtureTable(const std::vector<FixtureRecord>& records);
  FixtureTable(const FixtureTable&) = delete;
  FixtureTable& operator=(const FixtureTable&) = delete;

  const dictionary::IdiomTable& Table() const { return *table_; }

 private:
  std::vector<std::byte> bytes_;
  std::optional<dictionary::IdiomTable> table_;
};

// The idioms most engine tests use: 一心一意, 专心一意, 安邦定国, 定国安邦, 画龙点睛, 好自为之.
const FixtureTable& SmallTable();

// A board from nine rows of nine cells: a character, or '.' for an empty cell. Colours come from
// nine rows of digits, or are 1 for every bead when none are given.
engine::Board DrawBoard(const std::vector<std::string>& rows, const std::vector<std::string>& colours = {});

// A TargetList entry: the idiom in GBK followed by the colour digit.
engine::TargetEntry Entry(std::string_view idiomUtf8, int colour);

// Logs every hook call as a short line, in order.
class RecordingHooks : public engine::GameHooks {
 public:
  void RepaintBoard() override { Log.push_back("repaint"); }
  void AnimateCells(const engine::CellMask& mask, engine::AnimateMode mode) override;
  void AnimateMove(engine::ColourIndex colour, const engine::Path& path) override;
  void BonusCountChanged(int count) override { Log.push_back("bonus " + std::to_string(count)); }
  void ShowExplanation(int record) override { Log.push_back("explain " + std::to_string(record)); }
  void TargetListChanged() override { Log.push_back("targets"); }
  void PlayEffect(engine::Effect effect, bool stopFirst) override;
  bool CheckHighScore() override;
  void ShowHighScores() override { Log.push_back("show high scores"); }
  void BeadPlaced(engine::CellIndex cell) override { Placed.push_back(cell); }
  void PassFinished(const engine::CellMask& removed) override { Passes.push_back(removed); }

  // The log lines that start with this prefix.
  std::vector<std::string> Lines(std::string_view prefix) const;

  std::vector<std::string> Log;
  std::vector<engine::CellIndex> Placed;
  std::vector<engine::CellMask> Passes;
  bool EntersHighScore = false;
};

// The cells a mask marks, in cell order.
std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask);

// The first seed from 0 on whose generator satisfies `draws` (given a freshly seeded generator).
std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws);

}  // namespace jadeink::testing
