// One selfplay game: deal, then let the player move or spend bonuses until nothing is left.
#include "cli/selfplay_game.h"

#include <cassert>

#include "cli/selfplay_player.h"
#include "engine/operations.h"

namespace jadeink::cli {
namespace {

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31U);
}

// Picks the bead up, previews its path and releases over the target, as the pointer would; the
// player chooses only targets that the bead can reach.
TraceMove Move(engine::Game& game, SelfplayRecorder& recorder, const MoveChoice& choice) {
  engine::PickUp(game, choice.from);
  engine::PreviewPath(game, choice.to);
  const engine::Path path = game.State.MovePath;
  assert(!path.Empty());
  const engine::MoveResult result = engine::CompleteMoveTo(game, choice.to);
  assert(result.Outcome == engine::MoveOutcome::Moved);
  recorder.Read(result.Record);
  return {choice.from, choice.to, path};
}

// Plays one chosen step and fills in the trace's view of it.
TraceStep PlayStep(engine::Game& game, SelfplayRecorder& recorder, const PlayerChoice& choice, int number,
                   GameTally& tally) {
  TraceStep step{number, "move", game.State.Board, std::nullopt, std::nullopt};
  if (const auto* move = std::get_if<MoveChoice>(&choice)) {
    step.move = Move(game, recorder, *move);
    ++tally.turns;
  } else {
    const int entry = std::get<BonusChoice>(choice).entry;
    step.kind = "bonus";
    step.bonus = TraceBonus{game.State.TargetList[static_cast<std::size_t>(entry)], entry};
    recorder.Read(engine::UseBonus(game, entry));
    ++tally.bonuses;
  }
  return step;
}

}  // namespace

std::uint64_t GameSeed(std::uint64_t runSeed, int number) {
  return SplitMix(runSeed ^ SplitMix(static_cast<std::uint64_t>(number)));
}

std::variant<GameTally, BrokenInvariant> PlaySelfplayGame(engine::Game& game, SelfplayRecorder& recorder,
                                                          std::uint64_t seed, int number,
                                                          TraceWriter* trace) {
  recorder.BeginStep();
  recorder.Read(engine::NewGame(game, seed));
  if (trace)
    trace->Write({number, "new", std::nullopt, std::nullopt, std::nullopt}, recorder.Step(), game.State,
                 recorder.HintRecord());
  if (const auto broken = game.State.BrokenInvariant()) return BrokenInvariant{0, *broken};
  SelfplayPlayer player(SplitMix(seed));
  GameTally tally;
  for (int stepCount = 1; stepCount <= MaxStepsPerGame; ++stepCount) {
    const auto choice = player.Choose(game);
    if (!choice) break;
    recorder.BeginStep();
    const TraceStep step = PlayStep(game, recorder, *choice, number, tally);
    tally.idioms += recorder.Step().IdiomsCleared();
    if (trace) trace->Write(step, recorder.Step(), game.State, recorder.HintRecord());
    if (const auto broken = game.State.BrokenInvariant()) return BrokenInvariant{stepCount, *broken};
  }
  tally.score = game.State.Score;
  return tally;
}

}  // namespace jadeink::cli
