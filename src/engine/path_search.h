// FindPath: the shortest free path between two cells, in the fixed shape the player sees.
#pragma once

#include <array>
#include <cstdint>

#include "engine/game_state.h"

namespace jadeink::engine {

// Owns the distance grid and the result buffer, so that a search allocates nothing.
class PathSearch {
 public:
  // The path from the start cell to the target cell, or nullptr when the target is not reachable.
  // The result stays valid until the next search.
  const Path* FindPath(const Board& board, int startRow, int startColumn, int targetRow, int targetColumn);

 private:
  void FloodDistances(const Board& board, int row, int column);
  void StepBack(int& row, int& column, std::int32_t nearer) const;

  std::array<std::int32_t, CellCount> distance_{};
  Path result_{};
};

}  // namespace jadeink::engine
