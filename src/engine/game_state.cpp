// Reading and removing beads, the pool's list operations, the level command and the state's
// invariants.
#include "engine/game_state.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace jadeink::engine {
namespace {

// Colours run from 1 to ColourCount; 0 is left for an empty cell.
bool IsColour(std::int32_t colour) { return colour >= 1 && colour <= ColourCount; }

bool BoardConsistent(const Board& board) {
  for (std::size_t i = 0; i < CellCount; ++i) {
    // An empty cell (character 0) must have colour 0 and an occupied cell a real colour; origins
    // are not checked here.
    const bool ok = board.Chars[i] == 0 ? board.Colours[i] == 0 : IsColour(board.Colours[i]);
    if (!ok) return false;
  }
  return true;
}

bool PoolConsistent(const GameState& state) {
  const CharacterPool& pool = state.CharacterPool;
  // The pool may run up to 4 below its capacity; PoolAtLevelChange widens the band so the count
  // kept at a level change still passes. Capacity 10 with 3 kept gives low min(6, 3) = 3 and high
  // max(10, 3) = 10.
  const int low = std::min(std::max(0, state.PoolCapacity - 4), state.PoolAtLevelChange);
  const int high = std::max(state.PoolCapacity, state.PoolAtLevelChange);
  if (pool.Count < low || pool.Count > high || pool.Count > PoolRoom) return false;
  // Only the first Count entries are live; slots beyond them hold leftovers and are not checked.
  for (std::size_t i = 0; i < static_cast<std::size_t>(pool.Count); ++i)
    if (pool.Chars[i] == 0 || !IsColour(pool.Colours[i])) return false;
  return true;
}

bool TargetsConsistent(const std::vector<TargetEntry>& targets) {
  // Records are only checked to be non-negative, since the table is not at hand here.
  return std::all_of(targets.begin(), targets.end(),
                     [](const TargetEntry& entry) { return entry.Record >= 0 && IsColour(entry.Colour); });
}

bool Adjacent(CellIndex a, CellIndex b) {
  // A distance of exactly 1 means a row or column neighbour: not a diagonal one, and not the same
  // cell.
  return std::abs(RowOf(a) - RowOf(b)) + std::abs(ColumnOf(a) - ColumnOf(b)) == 1;
}

bool PathConsistent(const Path& path) {
  // An empty path passes; each cell must lie on the board and touch the one before it.
  for (int step = 0; step < path.Size(); ++step) {
    if (!IsCell(path[step])) return false;
    if (step > 0 && !Adjacent(path[step - 1], path[step])) return false;
  }
  return true;
}

}  // namespace

CellBeads BeadsAt(const Board& board, const CellMask& mask) {
  CellBeads beads;
  // Beads come out in cell index order, whatever order the cells were marked in.
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) beads.push_back({cell, board.At(cell)});
  return beads;
}

int CountEmptyCells(const Board& board) {
  return static_cast<int>(std::count(board.Chars.begin(), board.Chars.end(), CharCode{0}));
}

void Board::Put(CellIndex cell, const engine::Bead& bead) {
  const auto index = static_cast<std::size_t>(cell);
  // The three arrays are written together so a cell's character, colour and origin always describe
  // one bead.
  Chars[index] = bead.Char;
  Colours[index] = bead.Colour;
  Origins[index] = bead.Origin;
}

void RemoveBeads(Board& board, const CellMask& mask) {
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) board.Put(cell, Bead{});
}

void CharacterPool::Append(CharCode ch, ColourIndex colour, BeadOrigin origin) {
  assert(Count < PoolRoom);
  Chars[static_cast<std::size_t>(Count)] = ch;
  Colours[static_cast<std::size_t>(Count)] = colour;
  Origins[static_cast<std::size_t>(Count)] = origin;
  ++Count;
}

Bead CharacterPool::At(int index) const {
  const auto entry = static_cast<std::size_t>(index);
  return {Chars[entry], Colours[entry], Origins[entry]};
}

void CharacterPool::RemoveAt(int index) {
  assert(index >= 0 && index < Count);
  // The later entries shift down one place in all three arrays, keeping their order; the old last
  // entry stays behind as an unused copy beyond Count.
  std::copy(Chars.begin() + index + 1, Chars.begin() + Count, Chars.begin() + index);
  std::copy(Colours.begin() + index + 1, Colours.begin() + Count, Colours.begin() + index);
  std::copy(Origins.begin() + index + 1, Origins.begin() + Count, Origins.begin() + index);
  --Count;
}

void SetLevel(GameState& state, int level) {
  state.Level = level;
  // Level 1 gives a capacity of 8, level 3 gives 12.
  state.PoolCapacity = 2 * level + 6;
  // Recording the present count keeps PoolConsistent satisfied while the pool grows or shrinks
  // toward the new capacity.
  state.PoolAtLevelChange = state.CharacterPool.Count;
  assert(CheckConsistent(state));
}

void TakeStoredLevel(GameState& state, int level) {
  // Unlike SetLevel, capacity and PoolAtLevelChange are left as stored, so a resumed game keeps
  // its own values.
  state.Level = level;
  assert(CheckConsistent(state));
}

std::string_view InvariantName(Invariant invariant) {
  switch (invariant) {
    case Invariant::Board:
      return "Board";
    case Invariant::CharacterPool:
      return "CharacterPool";
    case Invariant::TargetList:
      return "TargetList";
    case Invariant::MovePath:
      return "MovePath";
    case Invariant::SelectedCell:
      return "SelectedCell";
    case Invariant::NextColour:
      return "NextColour";
    case Invariant::Level:
      return "Level";
    case Invariant::Score:
      return "Score";
    case Invariant::BonusCount:
      return "BonusCount";
  }
  return "?";
}

std::optional<Invariant> GameState::BrokenInvariant() const {
  // Checked in this order; only the first broken invariant is reported.
  const std::pair<bool, Invariant> checks[] = {
      {BoardConsistent(Board), Invariant::Board},
      {PoolConsistent(*this), Invariant::CharacterPool},
      {TargetsConsistent(TargetList), Invariant::TargetList},
      {PathConsistent(MovePath), Invariant::MovePath},
      {SelectedCell >= -1 && SelectedCell < CellCount, Invariant::SelectedCell},
      {IsColour(NextColour), Invariant::NextColour},
      {Level >= 1 && Level <= 3, Invariant::Level},
      {Score >= 0, Invariant::Score},
      {BonusCount >= 0, Invariant::BonusCount},
  };
  for (const auto& [holds, invariant] : checks)
    if (!holds) return invariant;
  return std::nullopt;
}

bool CheckConsistent(const GameState& state) {
  const std::optional<Invariant> broken = state.BrokenInvariant();
  // Writes the broken invariant's name to standard error and returns false, so an assert around
  // the call stops with that name shown.
  if (broken) std::cerr << "jadeink: the game state breaks the invariant " << InvariantName(*broken) << '\n';
  return !broken;
}

}  // namespace jadeink::engine
