// Every value of the game in progress, with the initial values of a freshly started program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/types.h"

namespace jadeink::engine {

struct Board {
  std::array<CharCode, CellCount> Chars{};
  std::array<std::int32_t, CellCount> Colours{};

  bool IsEmpty(CellIndex cell) const { return Chars[static_cast<std::size_t>(cell)] == 0; }
};

// Empties every marked cell: character and colour become 0.
void RemoveBeads(Board& board, const CellMask& mask);

// Characters waiting to be dealt, in the order they were added.
struct CharacterPool {
  std::array<CharCode, PoolRoom> Chars{};
  std::array<std::int32_t, PoolRoom> Colours{};
  std::int32_t Count = 0;

  void Append(CharCode ch, ColourIndex colour);
  void RemoveAt(int index);  // later entries move down one place
};

struct GameState {
  engine::Board Board;
  std::int32_t SelectedCell = -1;
  Path MovePath = NoPath;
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

  // Bead colours, pool bounds and colours, TargetList entries, SelectedCell and the shape of
  // MovePath: true when the state is sound.
  bool IsConsistent() const;
};

// The level command: sets Level and PoolCapacity (2 * level + 6) without starting a new game.
void SetLevel(GameState& state, int level);

// The colour written at the end of a TargetList entry.
ColourIndex EntryColour(const TargetEntry& entry);

}  // namespace jadeink::engine
