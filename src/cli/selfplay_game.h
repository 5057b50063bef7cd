// Plays whole games with the selfplay player through the real engine, checking the invariants.
#pragma once

#include <cstdint>
#include <variant>

#include "cli/selfplay_recorder.h"
#include "cli/trace_writer.h"
#include "engine/game.h"

namespace jadeink::cli {

struct GameTally {
  int turns = 0;  // completed moves
  int idioms = 0;
  int bonuses = 0;
  int score = 0;
};

// The step after which the GameState broke an invariant, and the invariant it broke first.
struct BrokenInvariant {
  int step;
  engine::Invariant invariant;
};

// A game ends when no move or bonus is left, or after this many steps.
inline constexpr int MaxStepsPerGame = 5000;

// Deals game `number` with `seed` on `game` (whose hooks must be `recorder`) and plays it out;
// every step is written to `trace` when one is given.
std::variant<GameTally, BrokenInvariant> PlaySelfplayGame(engine::Game& game, SelfplayRecorder& recorder,
                                                          std::uint64_t seed, int number, TraceWriter* trace);

// The seed of game `number` of a run seeded with `runSeed`.
std::uint64_t GameSeed(std::uint64_t runSeed, int number);

}  // namespace jadeink::cli
