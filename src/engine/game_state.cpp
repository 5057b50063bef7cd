// Removing beads, the pool's list operations, the level command and the state's invariants.
#include "engine/game_state.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace jadeink::engine {
namespace {

bool IsColour(std::int32_t colour) { return colour >= 1 && colour <= ColourCount; }

bool BoardConsistent(const Board& board) {
  for (std::size_t i = 0; i < CellCount; ++i) {
    const bool ok = board.Chars[i] == 0 ? board.Colours[i] == 0 : IsColour(board.Colours[i]);
    if (!ok) return false;
  }
  return true;
}

bool PoolConsistent(const GameState& state) {
  const CharacterPool& pool = state.CharacterPool;
  const int low = std::min(std::max(0, state.PoolCapacity - 4), state.PoolAtLevelChange);
  const int high = std::max(state.PoolCapacity, state.PoolAtLevelChange);
  if (pool.Count < low || pool.Count > high || pool.Count > PoolRoom) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(pool.Count); ++i)
    if (pool.Chars[i] == 0 || !IsColour(pool.Colours[i])) return false;
  return true;
}

bool TargetsConsistent(const std::vector<TargetEntry>& targets) {
  return std::all_of(targets.begin(), targets.end(), [](const TargetEntry& entry) {
    return entry.size() == dictionary::IdiomTextSize + 1 && IsColour(EntryColour(entry));
  });
}

bool OnBoard(std::int32_t row, std::int32_t column) {
  return row >= 0 && row < BoardSide && column >= 0 && column < BoardSide;
}

// No path, or (row, column) pairs each one orthogonal step from the one before, then only -1.
bool PathConsistent(const Path& path) {
  if (path[0] == -1) return true;
  std::size_t end = 0;
  while (end < PathValues && path[end] != -1) {
    if (end + 1 >= PathValues || !OnBoard(path[end], path[end + 1])) return false;
    if (end > 0 && std::abs(path[end] - path[end - 2]) + std::abs(path[end + 1] - path[end - 1]) != 1)
      return false;
    end += 2;
  }
  return std::all_of(path.begin() + static_cast<std::ptrdiff_t>(end), path.end(),
                     [](int v) { return v == -1; });
}

}  // namespace

void RemoveBeads(Board& board, const CellMask& mask) {
  for (std::size_t cell = 0; cell < CellCount; ++cell) {
    if (mask[cell] == 0) continue;
    board.Chars[cell] = 0;
    board.Colours[cell] = 0;
  }
}

void CharacterPool::Append(CharCode ch, ColourIndex colour) {
  assert(Count < PoolRoom);
  Chars[static_cast<std::size_t>(Count)] = ch;
  Colours[static_cast<std::size_t>(Count)] = colour;
  ++Count;
}

void CharacterPool::RemoveAt(int index) {
  assert(index >= 0 && index < Count);
  std::copy(Chars.begin() + index + 1, Chars.begin() + Count, Chars.begin() + index);
  std::copy(Colours.begin() + index + 1, Colours.begin() + Count, Colours.begin() + index);
  --Count;
}

void SetLevel(GameState& state, int level) {
  state.Level = level;
  state.PoolCapacity = 2 * level + 6;
  state.PoolAtLevelChange = state.CharacterPool.Count;
  assert(state.IsConsistent());
}

ColourIndex EntryColour(const TargetEntry& entry) {
  // The colour is the number written from the ninth byte on; at most 100 characters of it count.
  const std::string digits = entry.substr(std::min<std::size_t>(8, entry.size()), 100);
  return std::atoi(digits.c_str());
}

bool GameState::IsConsistent() const {
  return BoardConsistent(Board) && PoolConsistent(*this) && TargetsConsistent(TargetList) &&
         PathConsistent(MovePath) && SelectedCell >= -1 && SelectedCell < CellCount && IsColour(NextColour) &&
         Level >= 1 && Level <= 3 && Score >= 0 && BonusCount >= 0;
}

}  // namespace jadeink::engine
