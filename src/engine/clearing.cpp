// ClearIdioms: one detection pass over the 180 lines, removal, scoring and the bonus every 300.
#include <algorithm>
#include <cassert>

#include "dictionary/idiom_key.h"
#include "engine/scoring.h"
#include "engine/turn_steps.h"

namespace jadeink::engine {
namespace {

// The four directions in scan order: down, right, down and right, down and left.
constexpr int RowStep[] = {1, 0, 1, 1};
// Direction d moves by RowStep[d] rows and ColumnStep[d] columns; only down-left steps to a lower
// column.
constexpr int ColumnStep[] = {0, 1, 1, -1};

bool LineFits(int row, int column, int direction) {
  // Rows never decrease, so only the last row's upper bound matters, while the column is bounded
  // on both sides: a down-left line from column 2 ends at column -1 and does not fit.
  const int lastRow = row + 3 * RowStep[direction];
  const int lastColumn = column + 3 * ColumnStep[direction];
  return lastRow < BoardSide && lastColumn >= 0 && lastColumn < BoardSide;
}

std::array<std::size_t, 4> LineCells(int row, int column, int direction) {
  std::array<std::size_t, 4> cells{};
  for (int i = 0; i < 4; ++i)
    cells[static_cast<std::size_t>(i)] =
        static_cast<std::size_t>(CellOf(row + i * RowStep[direction], column + i * ColumnStep[direction]));
  return cells;
}

void RemoveListedKey(Game& game, TurnRecord& record, dictionary::IdiomKey key) {
  std::vector<TargetEntry>& list = game.State.TargetList;
  // Every listed entry with the same key goes, since the same characters in any order clear it;
  // remove_if moves the kept entries to the front.
  const auto kept = std::remove_if(list.begin(), list.end(), [&game, key](const TargetEntry& entry) {
    return game.Table.Key(entry.Record) == key;
  });
  // TargetsChanged is recorded only when an entry was actually removed.
  if (kept == list.end()) return;
  list.erase(kept, list.end());
  record.Add(TargetsChanged{list});
}

// Tests one line and acts on a hit at once, so that later lines see its cells marked.
void TestLine(Game& game, TurnRecord& turn, const std::array<std::size_t, 4>& cells, CellMask& mask) {
  // A line sharing any cell with an earlier hit is skipped, so each bead counts toward at most one
  // idiom per pass and the scan order decides which.
  if (std::any_of(cells.begin(), cells.end(), [&mask](std::size_t cell) { return mask[cell] != 0; })) return;
  const auto& chars = game.State.Board.Chars;
  const int record = game.Table.FindIdiom(chars[cells[0]], chars[cells[1]], chars[cells[2]], chars[cells[3]]);
  if (record < 0) return;
  turn.Add(ExplanationShown{record});
  game.Hooks.IdiomCleared(record);
  RemoveListedKey(game, turn, game.Table.Key(record));
  for (const std::size_t cell : cells) mask[cell] = 1;
}

void ScanLines(Game& game, TurnRecord& record, CellMask& mask) {
  for (int row = 0; row < BoardSide; ++row)
    for (int column = 0; column < BoardSide; ++column)
      for (int direction = 0; direction < 4; ++direction)
        if (LineFits(row, column, direction)) TestLine(game, record, LineCells(row, column, direction), mask);
}

void ScoreClearing(Game& game, TurnRecord& record, int removed, int occupied) {
  GameState& state = game.State;
  // For 45 occupied cells and 4 removed beads, base is 45 / 10 + 2 * 4 = 4 + 8 = 12.
  const std::int32_t base = occupied / 10 + 2 * removed;
  state.ChainScore = ClearingScore(state.ChainScore, base, state.Level);
  state.Score += state.ChainScore;
  // At most one bonus per pass: BonusMark moves up by one step, so a score that jumped past
  // several marks earns the others on later clearings.
  if (state.Score - state.BonusMark < PointsPerBonus) return;
  ++state.BonusCount;
  record.Add(BonusCountChanged{state.BonusCount});
  state.BonusMark += PointsPerBonus;
  record.Add(EffectPlayed{Effect::BonusEarned, false});
}

}  // namespace

int ClearIdioms(Game& game, TurnRecord& record) {
  CellMask mask{};
  ScanLines(game, record, mask);
  // Every marked cell held a bead of some hit line, so the count of marks is the count of beads
  // removed.
  const int removed = static_cast<int>(std::count(mask.begin(), mask.end(), 1));
  if (removed > 0) {
    record.Add(EffectPlayed{Effect::Vanish, true});
    record.Add(BeadsVanished{BeadsAt(game.State.Board, mask)});
  }
  // Counted before RemoveBeads, so the occupied cells include the beads about to vanish.
  const int occupied = CellCount - CountEmptyCells(game.State.Board);
  RemoveBeads(game.State.Board, mask);
  // The hook hears every pass, with an all-zero mask when nothing was cleared.
  game.Hooks.PassFinished(mask);
  if (removed == 0) {
    // A pass without a hit ends the chain, so the next clearing starts its chain score afresh.
    game.State.ChainScore = 0;
  } else {
    ScoreClearing(game, record, removed, occupied);
  }
  assert(CheckConsistent(game.State));
  return removed;
}

}  // namespace jadeink::engine
