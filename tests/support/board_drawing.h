// Boards drawn as text for the tests: only the rows that hold beads, each a row of characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace jadeink::testing {

// One drawn row: `cells` holds a character (UTF-8) or '.' for an empty cell per column, from
// column 0 on; columns past its end are empty. `colours` holds a digit per bead's column ('.' or
// anything else where the cell is empty); without it every bead has colour 1.
struct BoardRow {
  int row;
  std::string cells;
  std::string colours = {};
};

// The board holding these rows; every row not given is empty. Throws std::invalid_argument on a
// row out of the board, given twice, wider than the board or with colours that do not fit it.
engine::Board DrawBoard(const std::vector<BoardRow>& rows);

// A board of nine rows each full of `character`, the rows of `rows` drawn over them.
engine::Board DrawFullBoard(std::string_view character, const std::vector<BoardRow>& rows = {});

}  // namespace jadeink::testing
