// Every value of the game in progress, with the initial values of a freshly started program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/path.h"
#include "engine/random.h"
#include "engine/types.h"

namespace jadeink::engine {

struct Board {
  std::array<CharCode, CellCount> Chars{};
  std::array<std::int32_t, CellCount> Colours{};
  std::array<BeadOrigin, CellCount> Origins{};

  bool IsEmpty(CellIndex cell) const { return Chars[static_cast<std::size_t>(cell)] == 0; }
  engine::Bead At(CellIndex cell) const {
    const auto index = static_cast<std::size_t>(cell);
    return {Chars[index], Colours[index], Origins[index]};
  }
  // The cell holds the bead from now on; an empty Bead empties it.
  void Put(CellIndex cell, const engine::Bead& bead);
};

// The beads on the marked cells, in cell order, as they stand now.
CellBeads BeadsAt(const Board& board, const CellMask& mask);

int CountEmptyCells(const Board& board);

// Empties every marked cell: character and colour become 0.
void RemoveBeads(Board& board, const CellMask& mask);

// The invariants of a GameState, each named after what it guards.
enum class Invariant {
  Board,          // a bead has a colour 1 to 7, an empty cell colour 0
  CharacterPool,  // the count lies in its bounds, every entry holds a character and a colour
  TargetList,     // every entry names a record and a colour 1 to 7
  MovePath,       // cells on the board, each one orthogonal step from the one before
  SelectedCell,   // -1 or a cell
  NextColour,     // 1 to 7
  Level,          // 1 to 3
  Score,          // not negative
  BonusCount,     // not negative
};

// The invariant's name as a failed check reports it ("MovePath").
std::string_view InvariantName(Invariant invariant);

// Characters waiting to be dealt, in the order they were added, each with its bead's origin.
struct CharacterPool {
  std::array<CharCode, PoolRoom> Chars{};
  std::array<std::int32_t, PoolRoom> Colours{};
  std::array<BeadOrigin, PoolRoom> Origins{};
  std::int32_t Count = 0;

  void Append(CharCode ch, ColourIndex colour, BeadOrigin origin = {});
  engine::Bead At(int index) const;
  void RemoveAt(int index);  // later entries move down one place
};

struct GameState {
  engine::Board Board;
  std::int32_t SelectedCell = -1;
  Path MovePath;
  std::vector<TargetEntry> TargetList;
  engine::CharacterPool CharacterPool;
  std::int32_t PoolCapacity = 8;
  std::int32_t NextColour = 1;
  std::int32_t Score = 0;
  std::int32_t ChainScore = 0;
  std::int32_t BonusMark = 0;
  std::int32_t BonusCount = StartingBonuses;
  // The level option (1 to 3) as scoring reads it; the shell keeps it equal to the preference.
  std::int32_t Level = 1;
  engine::Random Random;
  // The pool count when the level last changed (0 before the first game, PoolCapacity after each
  // deal). A raised capacity is reached at the next refill, a lowered one only as spawning draws
  // the pool down; until then the count may lie between this and PoolCapacity. Only IsConsistent
  // reads it.
  std::int32_t PoolAtLevelChange = 0;

  // The first invariant the state breaks, in the order of the enumeration; nothing when it is sound.
  std::optional<Invariant> BrokenInvariant() const;
  bool IsConsistent() const { return !BrokenInvariant(); }
};

// For assert(): true when the state is sound; otherwise it first names the broken invariant on the
// standard error, so that the failed assertion says which one.
bool CheckConsistent(const GameState& state);

// The level command: sets Level and PoolCapacity (2 * level + 6) without starting a new game.
void SetLevel(GameState& state, int level);
// The level the stored options hold at start: Level alone, PoolCapacity keeps its first value.
void TakeStoredLevel(GameState& state, int level);

}  // namespace jadeink::engine
