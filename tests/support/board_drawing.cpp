// Boards drawn as text: rows of UTF-8 characters turned into a Board.
#include "support/board_drawing.h"

#include <algorithm>
#include <stdexcept>

#include "support/idiom_table_builder.h"

namespace jadeink::testing {
namespace {

// The UTF-8 characters of a row, one string each.
std::vector<std::string> SplitCharacters(std::string_view row) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    // The length comes from the lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
    // otherwise four, so 一 (lead byte 0xE4) takes three.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.emplace_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

void DrawRow(engine::Board& board, const BoardRow& drawn) {
  const std::vector<std::string> cells = SplitCharacters(drawn.cells);
  if (cells.size() > engine::BoardSide) throw std::invalid_argument("a row has nine cells: " + drawn.cells);
  // Empty colours give every bead colour 1; otherwise there is one digit for each drawn cell, dots
  // included.
  if (!drawn.colours.empty() && drawn.colours.size() != cells.size())
    throw std::invalid_argument("colours for each cell of " + drawn.cells + ": " + drawn.colours);
  for (std::size_t column = 0; column < engine::BoardSide; ++column) {
    const auto cell = static_cast<std::size_t>(engine::CellOf(drawn.row, static_cast<int>(column)));
    // A row drawn shorter than nine cells leaves its last columns empty.
    const bool bead = column < cells.size() && cells[column] != ".";
    board.Chars[cell] = bead ? Char(cells[column]) : 0;
    // The digit less '0' gives the colour, so '3' becomes 3; any other character falls outside 1
    // to 9 and throws below.
    board.Colours[cell] = !bead ? 0 : drawn.colours.empty() ? 1 : drawn.colours[column] - '0';
    if (bead && (board.Colours[cell] < 1 || board.Colours[cell] > 9))
      throw std::invalid_argument("a bead's colour is a digit from 1 to 9: " + drawn.colours);
  }
}

}  // namespace

engine::Board DrawBoard(const std::vector<BoardRow>& rows) {
  engine::Board board;
  // Marks rows already drawn, so a repeated row throws; rows never given stay as the default Board
  // has them.
  std::vector<bool> drawn(engine::BoardSide);
  for (const BoardRow& row : rows) {
    if (row.row < 0 || row.row >= engine::BoardSide || drawn[static_cast<std::size_t>(row.row)])
      throw std::invalid_argument("rows are 0 to 8, each drawn once: " + std::to_string(row.row));
    drawn[static_cast<std::size_t>(row.row)] = true;
    DrawRow(board, row);
  }
  return board;
}

// Each row the caller does not list is filled with nine of character, so a test draws only the
// rows that differ from a full board.
engine::Board DrawFullBoard(std::string_view character, const std::vector<BoardRow>& rows) {
  std::vector<BoardRow> all = rows;
  std::string full;
  for (int column = 0; column < engine::BoardSide; ++column) full += character;
  for (int row = 0; row < engine::BoardSide; ++row)
    if (std::none_of(rows.begin(), rows.end(), [row](const BoardRow& given) { return given.row == row; }))
      all.push_back({row, full});
  return DrawBoard(all);
}

}  // namespace jadeink::testing
