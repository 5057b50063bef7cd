// The line gains behind the selfplay player's choice of move.
#include "cli/move_values.h"

#include <algorithm>
#include <optional>

namespace jadeink::cli {
namespace {

using engine::CharCode;
using Idiom = std::array<CharCode, 4>;

// Targets are compared by their four characters, so two records spelled alike add their gains only
// once.
std::vector<Idiom> ListedIdioms(const engine::Game& game) {
  std::vector<Idiom> idioms;
  for (const engine::TargetEntry& entry : game.State.TargetList) {
    Idiom idiom{};
    for (int i = 0; i < 4; ++i) idiom[static_cast<std::size_t>(i)] = game.Table.Character(entry.Record, i);
    if (std::find(idioms.begin(), idioms.end(), idiom) == idioms.end()) idioms.push_back(idiom);
  }
  return idioms;
}

// The characters of `idiom` still missing from a line holding `present` (0 for an empty cell),
// or nothing when the line holds a character the idiom lacks.
std::optional<std::vector<CharCode>> Missing(const Idiom& idiom, const std::array<CharCode, 4>& present) {
  // Each present character consumes one copy. For an idiom A B A C, present A and A leave B and C
  // missing; a third A finds no copy left and gives nothing.
  std::vector<CharCode> missing(idiom.begin(), idiom.end());
  for (const CharCode ch : present) {
    if (ch == 0) continue;
    const auto found = std::find(missing.begin(), missing.end(), ch);
    if (found == missing.end()) return std::nullopt;
    missing.erase(found);
  }
  return missing;
}

void AddLineGains(const engine::GameState& state, const std::vector<Idiom>& idioms, int line,
                  std::array<std::vector<LineGain>, engine::CellCount>& gains) {
  std::array<CharCode, 4> present{};
  int filled = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    present[i] =
        state.Board.Chars[static_cast<std::size_t>(Lines().cells[static_cast<std::size_t>(line)][i])];
    filled += present[i] != 0;
  }
  if (filled == 4) return;
  // Fuller lines weigh more: 0 filled gives 1, 1 gives 4, 2 gives 9, and 3 gives CompletionValue.
  const int value = filled == 3 ? CompletionValue : (filled + 1) * (filled + 1);
  for (const Idiom& idiom : idioms) {
    const auto missing = Missing(idiom, present);
    if (!missing) continue;
    for (std::size_t i = 0; i < 4; ++i) {
      if (present[i] != 0) continue;
      auto& atCell = gains[static_cast<std::size_t>(Lines().cells[static_cast<std::size_t>(line)][i])];
      // Since Missing ignores order, every missing character is offered at every empty cell of the
      // line.
      for (const CharCode ch : *missing) atCell.push_back({ch, line, value});
    }
  }
}

}  // namespace

// Steps give the four directions down, right, down-right and down-left. A start whose fourth cell
// would leave the board is skipped, so lines are numbered densely in row, column and direction
// order.
BoardLines::BoardLines() {
  constexpr int RowStep[] = {1, 0, 1, 1};
  constexpr int ColumnStep[] = {0, 1, 1, -1};
  int line = 0;
  for (int row = 0; row < engine::BoardSide; ++row)
    for (int column = 0; column < engine::BoardSide; ++column)
      for (int direction = 0; direction < 4; ++direction) {
        const int lastRow = row + 3 * RowStep[direction];
        const int lastColumn = column + 3 * ColumnStep[direction];
        if (lastRow >= engine::BoardSide || lastColumn < 0 || lastColumn >= engine::BoardSide) continue;
        for (int i = 0; i < 4; ++i) {
          const engine::CellIndex cell =
              engine::CellOf(row + i * RowStep[direction], column + i * ColumnStep[direction]);
          cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(i)] = cell;
          // through[cell] marks every line that holds the cell, which MoveValue uses to find the
          // lines a move empties.
          through[static_cast<std::size_t>(cell)].set(static_cast<std::size_t>(line));
        }
        ++line;
      }
}

const BoardLines& Lines() {
  // Built once, on the first call; every later call shares the same tables.
  static const BoardLines lines;
  return lines;
}

std::array<std::vector<LineGain>, engine::CellCount> GainsOfBoard(const engine::Game& game) {
  std::array<std::vector<LineGain>, engine::CellCount> gains;
  const std::vector<Idiom> idioms = ListedIdioms(game);
  for (int line = 0; line < LineCount; ++line) AddLineGains(game.State, idioms, line, gains);
  return gains;
}

// A gain from a line through `from` is not counted: the move empties that cell, so the line's fill
// count, and with it the gain, no longer holds.
int MoveValue(const std::vector<LineGain>& gainsAtTarget, engine::CharCode ch, engine::CellIndex from) {
  const auto& leaving = Lines().through[static_cast<std::size_t>(from)];
  int value = 0;
  for (const LineGain& gain : gainsAtTarget)
    if (gain.ch == ch && !leaving.test(static_cast<std::size_t>(gain.line))) value += gain.value;
  return value;
}

}  // namespace jadeink::cli
