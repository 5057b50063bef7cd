// The selfplay player's choices: a bonus when one is due, otherwise the most valuable move.
#include "cli/selfplay_player.h"

#include <algorithm>

#include "cli/move_values.h"
#include "engine/operations.h"

namespace jadeink::cli {
namespace {

using engine::CellIndex;

// Spend a bonus on a board with this few empty cells, and otherwise once in this many steps.
constexpr int CrowdedEmptyCells = 8;
constexpr int BonusNowAndThen = 50;

// Labels the regions of empty cells that orthogonal steps connect; -1 on occupied cells.
std::array<int, engine::CellCount> EmptyRegions(const engine::Board& board) {
  std::array<int, engine::CellCount> region;
  region.fill(-1);
  int next = 0;
  for (CellIndex seed = 0; seed < engine::CellCount; ++seed) {
    if (!board.IsEmpty(seed) || region[static_cast<std::size_t>(seed)] >= 0) continue;
    std::vector<CellIndex> stack{seed};
    region[static_cast<std::size_t>(seed)] = next;
    while (!stack.empty()) {
      const CellIndex cell = stack.back();
      stack.pop_back();
      const int row = engine::RowOf(cell), column = engine::ColumnOf(cell);
      for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int r = row + dr, c = column + dc;
        if (r < 0 || r >= engine::BoardSide || c < 0 || c >= engine::BoardSide) continue;
        const CellIndex neighbour = engine::CellOf(r, c);
        if (!board.IsEmpty(neighbour) || region[static_cast<std::size_t>(neighbour)] >= 0) continue;
        region[static_cast<std::size_t>(neighbour)] = next;
        stack.push_back(neighbour);
      }
    }
    ++next;
  }
  return region;
}

// The regions a bead at `cell` can step into.
std::vector<int> RegionsNextTo(const std::array<int, engine::CellCount>& region, CellIndex cell) {
  std::vector<int> regions;
  const int row = engine::RowOf(cell), column = engine::ColumnOf(cell);
  for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const int r = row + dr, c = column + dc;
    if (r < 0 || r >= engine::BoardSide || c < 0 || c >= engine::BoardSide) continue;
    const int id = region[static_cast<std::size_t>(engine::CellOf(r, c))];
    if (id >= 0 && std::find(regions.begin(), regions.end(), id) == regions.end()) regions.push_back(id);
  }
  return regions;
}

// The entry whose idiom has the most beads of its colour on the board; the first on a tie.
int BestBonusEntry(const engine::Game& game) {
  const engine::GameState& state = game.State;
  int best = 0, bestBeads = -1;
  for (std::size_t e = 0; e < state.TargetList.size(); ++e) {
    const engine::TargetEntry& entry = state.TargetList[e];
    int beads = 0;
    for (int i = 0; i < 4; ++i)
      for (std::size_t cell = 0; cell < engine::CellCount; ++cell)
        beads += state.Board.Chars[cell] == game.Table.Character(entry.Record, i) &&
                 state.Board.Colours[cell] == entry.Colour;
    if (beads > bestBeads) best = static_cast<int>(e), bestBeads = beads;
  }
  return best;
}

}  // namespace

std::optional<PlayerChoice> SelfplayPlayer::Choose(const engine::Game& game) {
  if (auto bonus = ChooseBonus(game)) return bonus;
  if (auto move = ChooseMove(game)) return PlayerChoice{*move};
  return std::nullopt;
}

std::optional<PlayerChoice> SelfplayPlayer::ChooseBonus(const engine::Game& game) {
  const engine::GameState& state = game.State;
  if (state.BonusCount <= 0 || state.TargetList.empty()) return std::nullopt;
  const bool crowded = engine::CountEmptyCells(state.Board) <= CrowdedEmptyCells;
  if (!crowded && random_.Next() % BonusNowAndThen != 0) return std::nullopt;
  return PlayerChoice{BonusChoice{BestBonusEntry(game)}};
}

// The most valuable move, ties broken at random; a random move when none builds on anything.
std::optional<MoveChoice> SelfplayPlayer::ChooseMove(const engine::Game& game) {
  const engine::GameState& state = game.State;
  const auto region = EmptyRegions(state.Board);
  const auto gains = GainsOfBoard(game);
  std::optional<MoveChoice> best;
  long bestScore = -1;
  for (CellIndex from = 0; from < engine::CellCount; ++from) {
    if (state.Board.IsEmpty(from)) continue;
    const std::vector<int> reachable = RegionsNextTo(region, from);
    if (reachable.empty()) continue;
    const engine::CharCode ch = state.Board.Chars[static_cast<std::size_t>(from)];
    for (CellIndex to = 0; to < engine::CellCount; ++to) {
      const int id = region[static_cast<std::size_t>(to)];
      if (id < 0 || std::find(reachable.begin(), reachable.end(), id) == reachable.end()) continue;
      const long score =
          MoveValue(gains[static_cast<std::size_t>(to)], ch, from) * 1024L + random_.Next() % 1024;
      if (score > bestScore) best = MoveChoice{from, to}, bestScore = score;
    }
  }
  return best;
}

engine::TurnRecord PlayChoice(engine::Game& game, const PlayerChoice& choice) {
  if (const auto* move = std::get_if<MoveChoice>(&choice)) {
    engine::PickUp(game, move->from);
    engine::PreviewPath(game, move->to);
    return engine::CompleteMoveTo(game, move->to).Record;
  }
  return engine::UseBonus(game, std::get<BonusChoice>(choice).entry);
}

}  // namespace jadeink::cli
