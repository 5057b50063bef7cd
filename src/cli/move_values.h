// What a bead of a given character would add at an empty cell, line by line, towards the
// idioms of the TargetList: the selfplay player's judgement of a move.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/game.h"

namespace jadeink::cli {

inline constexpr int LineCount = 180;
inline constexpr int CompletionValue = 1000;

// The four cells of each of the 180 lines, and for each cell the lines through it.
struct BoardLines {
  BoardLines();
  std::array<std::array<engine::CellIndex, 4>, LineCount> cells{};
  std::array<std::bitset<LineCount>, engine::CellCount> through{};
};

const BoardLines& Lines();

// One way a character placed on an empty cell helps a line.
struct LineGain {
  engine::CharCode ch;
  int line;
  int value;
};

// For every empty cell, the gains a character placed there would bring on the current board.
std::array<std::vector<LineGain>, engine::CellCount> GainsOfBoard(const engine::Game& game);

// The value of moving a bead of `ch` from `from` to `to`; lines through `from` do not count,
// since the bead leaves them.
int MoveValue(const std::vector<LineGain>& gainsAtTarget, engine::CharCode ch, engine::CellIndex from);

}  // namespace jadeink::cli
