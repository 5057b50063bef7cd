// The simple player of --selfplay: completes listed idioms where it can, builds towards them
// otherwise, and spends a bonus when the board is nearly full and now and then besides.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/game.h"
#include "engine/random.h"
#include "engine/turn_record.h"

namespace jadeink::cli {

struct MoveChoice {
  engine::CellIndex from;
  engine::CellIndex to;
};

struct BonusChoice {
  int entry;  // index into the TargetList
};

using PlayerChoice = std::variant<MoveChoice, BonusChoice>;

// Plays the choice through the operations the window's input uses: the bead picked up, its path
// previewed and the move completed, or the bonus spent. Returns the turn's record.
engine::TurnRecord PlayChoice(engine::Game& game, const PlayerChoice& choice);

class SelfplayPlayer {
 public:
  explicit SelfplayPlayer(std::uint64_t seed) : random_(seed) {}

  // The next step, or nothing when no move or bonus is possible (the game is over for it).
  std::optional<PlayerChoice> Choose(const engine::Game& game);

 private:
  std::optional<PlayerChoice> ChooseBonus(const engine::Game& game);
  std::optional<MoveChoice> ChooseMove(const engine::Game& game);

  engine::Random random_;
};

}  // namespace jadeink::cli
