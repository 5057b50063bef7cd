// SelfplayRecorder: collects a step's cells, beads and entries as the engine reports them.
#include "cli/selfplay_recorder.h"

namespace jadeink::cli {
namespace {

// Lists the cells whose mask entry is nonzero, in ascending cell order.
std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask) {
  std::vector<engine::CellIndex> cells;
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
  return cells;
}

}  // namespace

// Counts the removed cells over all passes and divides by the four cells of an idiom; a remainder
// is dropped, so 9 cells give 2, and a cell listed in two passes counts twice.
int StepRecord::IdiomsCleared() const {
  int cells = 0;
  for (const auto& pass : passes) cells += static_cast<int>(pass.size());
  return cells / 4;
}

void SelfplayRecorder::Read(const engine::TurnRecord& record) {
  for (const engine::TurnEvent& event : record.Events) {
    if (const auto* vanished = std::get_if<engine::BeadsVanished>(&event)) {
      // Each vanish event replaces the list, so only the last one in the record is kept.
      step_.vanished.clear();
      for (const engine::CellBead& bead : vanished->Beads) step_.vanished.push_back(bead.Cell);
    } else if (const auto* shown = std::get_if<engine::ExplanationShown>(&event)) {
      // BeginStep does not reset hintRecord_, so it keeps the last explanation shown across steps
      // and games.
      hintRecord_ = shown->Record;
    } else if (std::holds_alternative<engine::GameEnded>(event)) {
      step_.gameOver = true;
    }
  }
}

// One list per pass, appended in the order the engine reports the passes.
void SelfplayRecorder::PassFinished(const engine::CellMask& removed) {
  step_.passes.push_back(MarkedCells(removed));
}

}  // namespace jadeink::cli
