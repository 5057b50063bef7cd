// Vocabulary of the game engine: board size, cell indices, cell masks, beads, target entries,
// animation modes and effects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dictionary/types.h"

namespace jadeink::engine {

using dictionary::CharCode;
using CellIndex = int;    // row * 9 + column, 0 to 80
using ColourIndex = int;  // 1 to 7 for a dealt bead, 0 for an empty cell

inline constexpr int BoardSide = 9;
inline constexpr int CellCount = BoardSide * BoardSide;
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

// The idiom a bead was dealt for (its record) and its character's place there (0 to 3): a
// traditional script writes one simplified character in several ways (发: 發 or 髮), and only the
// bead's own idiom says which. No rule reads it. Record -1: not known (a board drawn by hand).
struct BeadOrigin {
  int Record = -1;
  int Position = 0;

  bool operator==(const BeadOrigin&) const = default;
};

// What a cell shows: its character and colour (0 and 0 on an empty cell), and where the character
// comes from.
struct Bead {
  CharCode Char = 0;
  ColourIndex Colour = 0;
  BeadOrigin Origin{};

  bool operator==(const Bead&) const = default;
};

// A bead with the cell it stands on; the animations get these in cell order.
struct CellBead {
  CellIndex Cell = 0;
  engine::Bead Bead;

  bool operator==(const CellBead&) const = default;
};
using CellBeads = std::vector<CellBead>;

// A TargetList entry: the idiom's record in the table and the colour its beads are dealt in.
struct TargetEntry {
  int Record = 0;
  ColourIndex Colour = 0;

  bool operator==(const TargetEntry&) const = default;
};

enum class AnimateMode { Vanish, Appear };

enum class Effect { Appear, Vanish, BonusEarned, BonusSpent, GameOver, Button };

}  // namespace jadeink::engine
