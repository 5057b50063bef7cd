// The saved game: whatever game.json holds, reading it gives a reason or a game that plays on. A
// game read is written back to the same text, and a turn and a bonus on it keep every invariant.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/operations.h"
#include "fuzz_check.h"
#include "saved_game/game_text.h"
#include "support/idiom_table_builder.h"

namespace {

using namespace jadeink;

// Made-up idioms, two of them of the same characters in two orders; the seeds list these.
const dictionary::IdiomTable& Table() {
  static const testing::FixtureTable table{"一二三四", "甲乙丙丁", "四三二一", "东南西北", "春夏秋冬"};
  return table.Table();
}

// A move from the first bead to the first empty cell it can reach, as the player's pointer makes it.
void MoveSomeBead(engine::Game& game) {
  for (engine::CellIndex from = 0; from < engine::CellCount; ++from) {
    if (game.State.Board.IsEmpty(from)) continue;
    engine::PickUp(game, from);
    for (engine::CellIndex to = 0; to < engine::CellCount; ++to) {
      engine::PreviewPath(game, to);
      if (game.State.MovePath.Empty()) continue;
      engine::CompleteMoveTo(game, to);
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = saved_game::ReadGame(fuzz::Bytes(data, size), Table());
  if (const auto* reason = std::get_if<std::string>(&read)) {
    FUZZ_CHECK(!reason->empty());
    return 0;
  }
  const engine::GameState& state = std::get<engine::GameState>(read);
  FUZZ_CHECK(state.IsConsistent());
  const std::string text = saved_game::GameText(state, Table());
  const auto again = saved_game::ReadGame(text, Table());
  FUZZ_CHECK(std::holds_alternative<engine::GameState>(again));
  FUZZ_CHECK(saved_game::GameText(std::get<engine::GameState>(again), Table()) == text);

  engine::GameHooks hooks;
  engine::Game game{Table(), hooks, state};
  MoveSomeBead(game);
  FUZZ_CHECK(game.State.IsConsistent());
  engine::UseBonus(game, 0);
  FUZZ_CHECK(game.State.IsConsistent());
  return 0;
}
