// The player's move as cell operations (pick up, preview, release) and the turn that follows,
// down to the end of a game.
#include <cassert>
#include <optional>

#include "engine/operations.h"
#include "engine/path_search.h"
#include "engine/turn_steps.h"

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
MoveOutcome CheckMove(const GameState& state, CellIndex target) {
  if (state.SelectedCell < 0 || state.Board.IsEmpty(state.SelectedCell)) return MoveOutcome::NothingPickedUp;
  if (!state.Board.IsEmpty(target)) return MoveOutcome::CellTaken;
  if (!PathLeads(state.MovePath, state.SelectedCell, target)) return MoveOutcome::NoPath;
  return MoveOutcome::Moved;
}

void MoveBead(Board& board, CellIndex from, CellIndex to) {
  board.Put(to, board.At(from));
  board.Put(from, Bead{});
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

CellIndex PickUp(Game& game, CellIndex cell) {
  assert(IsCell(cell));
  if (!game.State.Board.IsEmpty(cell)) game.State.SelectedCell = cell;
  assert(CheckConsistent(game.State));
  return game.State.SelectedCell;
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

MoveResult CompleteMoveTo(Game& game, CellIndex cell) {
  assert(IsCell(cell));
  GameState& state = game.State;
  const MoveOutcome outcome = CheckMove(state, cell);
  if (outcome != MoveOutcome::Moved) return {outcome, {}};
  game.BeforeLastTurn = state;
  MoveResult result{outcome, {}};
  TurnRecord& record = result.Record;
  record.Add(BeadMoved{state.Board.At(state.SelectedCell), state.MovePath});
  MoveBead(state.Board, state.SelectedCell, cell);
  state.SelectedCell = -1;
  if (ClearIdioms(game, record) == 0) DealAfterQuietMove(game, record);
  assert(CheckConsistent(state));
  game.Hooks.TurnEnded();
  return result;
}

void PutBack(Game& game) {
  game.State.SelectedCell = -1;
  game.State.MovePath = Path();
  assert(CheckConsistent(game.State));
}

void DealAfterQuietMove(Game& game, TurnRecord& record) {
  record.Add(EffectPlayed{Effect::Appear, false});
  SpawnBeads(game, record, 3 + (game.State.Random.Next() % 100) / 50);
  ClearIdioms(game, record);
  if (CountEmptyCells(game.State.Board) == 0) GameOver(game, record);
  assert(CheckConsistent(game.State));
}

void GameOver(Game& game, TurnRecord& record) {
  record.Add(EffectPlayed{Effect::GameOver, true});
  record.Add(GameEnded{});
  game.BeforeLastTurn.reset();
  assert(CheckConsistent(game.State));
}

void ScoreEntered(Game& game) {
  game.State.Score = 0;
  assert(CheckConsistent(game.State));
}

}  // namespace jadeink::engine
