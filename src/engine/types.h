// Vocabulary of the game engine: board size, cell indices, cell masks, paths, animation modes and effects.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dictionary/types.h"

namespace jadeink::engine {

using dictionary::CharCode;
using CellIndex = int;    // row * 9 + column, 0 to 80
using ColourIndex = int;  // 1 to 7 for a dealt bead, 0 for an empty cell

inline constexpr int BoardSide = 9;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr int PathValues = 256;
inline constexpr int PoolRoom = 100;
inline constexpr int ColourCount = 7;
inline constexpr int StartingBonuses = 3;
inline constexpr int PointsPerBonus = 300;

constexpr CellIndex CellOf(int row, int column) { return row * BoardSide + column; }
constexpr int RowOf(CellIndex cell) { return cell / BoardSide; }
constexpr int ColumnOf(CellIndex cell) { return cell % BoardSide; }
constexpr bool IsCell(CellIndex cell) { return cell >= 0 && cell < CellCount; }

// Non-zero for the cells concerned; handed to the appear and vanish animations.
using CellMask = std::array<std::uint8_t, CellCount>;

// (row, column) pairs from the start cell to the target cell, then -1 values; a first value of
// -1 means no path.
using Path = std::array<std::int32_t, PathValues>;
inline constexpr Path NoPath = [] {
  Path path{};
  path.fill(-1);
  return path;
}();

// A TargetList entry: the idiom's 8 GBK bytes followed by its colour index in decimal.
using TargetEntry = std::string;

enum class AnimateMode { Vanish, Appear };

enum class Effect { Appear, Vanish, BonusEarned, BonusSpent, GameOver, Button };

}  // namespace jadeink::engine
