// The pool's list operations, the level command and the state's invariants.
#include "engine/game_state.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace jadeink::engine {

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
}

ColourIndex EntryColour(const TargetEntry& entry) {
  // The colour is the number written from the ninth byte on; at most 100 characters of it count.
  const std::string digits = entry.substr(std::min<std::size_t>(8, entry.size()), 100);
  return std::atoi(digits.c_str());
}

bool GameState::isConsistent() const {
  for (int cell = 0; cell < CellCount; ++cell) {
    const auto i = static_cast<std::size_t>(cell);
    const bool colourOk = Board.Chars[i] == 0 ? Board.Colours[i] == 0
                                              : Board.Colours[i] >= 1 && Board.Colours[i] <= ColourCount;
    if (!colourOk) return false;
  }
  if (CharacterPool.Count < 0 || CharacterPool.Count > PoolRoom) return false;
  for (int i = 0; i < CharacterPool.Count; ++i) {
    const auto colour = CharacterPool.Colours[static_cast<std::size_t>(i)];
    if (colour < 1 || colour > ColourCount || CharacterPool.Chars[static_cast<std::size_t>(i)] == 0) return false;
  }
  for (const TargetEntry& entry : TargetList) {
    const ColourIndex colour = EntryColour(entry);
    if (entry.size() != 9 || colour < 1 || colour > ColourCount) return false;
  }
  return SelectedCell >= -1 && SelectedCell < CellCount && NextColour >= 1 && NextColour <= ColourCount &&
         Level >= 1 && Level <= 3 && Score >= 0 && BonusCount >= 0;
}

}  // namespace jadeink::engine
