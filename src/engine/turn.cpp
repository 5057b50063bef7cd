// The player's move as cell operations (pick up, preview, release) and the turn that follows,
// down to the end of a game.
#include <cassert>
#include <optional>

#include "engine/operations.h"
#include "engine/path_search.h"

namespace jadeink::engine {
namespace {

// True when the path runs from `from` to `to`.
bool PathLeads(const Path& path, CellIndex from, CellIndex to) {
  return !path.Empty() && path.Front() == from && path.Back() == to;
}

// The checks of a release; the selected cell must still hold a bead, since a bonus may have
// taken it after it was picked up, and a move of an empty cell would deal beads for nothing.
// The stored path must lead from that bead to the released cell: a preview left over from
// elsewhere (the keyboard's, or one made before a modal window swallowed the pointer's
// movements) would otherwise carry the bead to a cell it cannot reach.
bool CanMove(const GameState& state, CellIndex target) {
  return state.Board.IsEmpty(target) && state.SelectedCell >= 0 && !state.MovePath.Empty() &&
         !state.Board.IsEmpty(state.SelectedCell) && PathLeads(state.MovePath, state.SelectedCell, target);
}

void MoveBead(Board& board, CellIndex from, CellIndex to) {
  const auto source = static_cast<std::size_t>(from);
  const auto target = static_cast<std::size_t>(to);
  board.Chars[target] = board.Chars[source];
  board.Colours[target] = board.Colours[source];
  board.Chars[source] = 0;
  board.Colours[source] = 0;
}

// The path a preview over `cell` shows: none over a bead or a cell the selected bead cannot reach.
Path PreviewFor(const GameState& state, CellIndex cell) {
  if (!state.Board.IsEmpty(cell)) return Path();
  PathSearch search;
  const Path* found = search.FindPath(state.Board, RowOf(state.SelectedCell), ColumnOf(state.SelectedCell),
                                      RowOf(cell), ColumnOf(cell));
  return found != nullptr ? *found : Path();
}

}  // namespace

void PickUp(Game& game, CellIndex cell) {
  assert(IsCell(cell));
  if (!game.State.Board.IsEmpty(cell)) game.State.SelectedCell = cell;
  assert(CheckConsistent(game.State));
}

std::optional<Path> PreviewPath(Game& game, CellIndex cell) {
  assert(IsCell(cell));
  GameState& state = game.State;
  // With nothing selected an empty cell keeps MovePath: after a move it holds the path travelled.
  if (state.Board.IsEmpty(cell) && state.SelectedCell == -1) return std::nullopt;
  const Path preview = PreviewFor(state, cell);
  if (preview == state.MovePath) return std::nullopt;
  state.MovePath = preview;
  assert(CheckConsistent(state));
  return preview;
}

void CompleteMoveTo(Game& game, CellIndex cell) {
  assert(IsCell(cell));
  GameState& state = game.State;
  if (!CanMove(state, cell)) return;
  game.Hooks.AnimateMove(state.Board.At(state.SelectedCell), state.MovePath);
  MoveBead(state.Board, state.SelectedCell, cell);
  state.SelectedCell = -1;
  if (ClearIdioms(game) == 0) DealAfterQuietMove(game);
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
}

void PutBack(Game& game) {
  game.State.SelectedCell = -1;
  game.State.MovePath = Path();
  assert(CheckConsistent(game.State));
}

void DealAfterQuietMove(Game& game) {
  game.Hooks.PlayEffect(Effect::Appear, false);
  SpawnBeads(game, 3 + (game.State.Random.Next() % 100) / 50);
  ClearIdioms(game);
  if (CountEmptyCells(game.State.Board) == 0) GameOver(game);
  assert(CheckConsistent(game.State));
}

void GameOver(Game& game) {
  game.Hooks.PlayEffect(Effect::GameOver, true);
  if (game.Hooks.CheckHighScore()) {
    game.State.Score = 0;
  } else {
    game.Hooks.ShowHighScores();
  }
  assert(CheckConsistent(game.State));
}

}  // namespace jadeink::engine
