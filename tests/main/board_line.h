// A board as one line of text, "board" and then character:colour for each cell, so that a test can
// compare what a program printed with what a file holds.
#pragma once

#include <string>

#include "engine/game_state.h"

namespace jadeink::main::testing {

inline std::string BoardLine(const engine::Board& board) {
  std::string line = "board";
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell) {
    const engine::Bead bead = board.At(cell);
    line += ' ' + std::to_string(bead.Char) + ':' + std::to_string(bead.Colour);
  }
  return line;
}

}  // namespace jadeink::main::testing
