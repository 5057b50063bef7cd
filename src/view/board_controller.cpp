// BoardController: the pointer's and the keyboard's requests and the window's, through the engine.
#include "view/board_controller.h"

#include <utility>

#include "engine/deal_forecast.h"
#include "view/board_view.h"

namespace jadeink::view {
namespace {

bool SameBoard(const engine::Board& a, const engine::Board& b) {
  return a.Chars == b.Chars && a.Colours == b.Colours && a.Origins == b.Origins;
}

}  // namespace

BoardController::BoardController(engine::Game& game, BoardView& board)
    : QObject(&board), game_(game), board_(board), playback_(board) {
  connect(&board_, &BoardView::CellPressed, this, &BoardController::Press);
  connect(&board_, &BoardView::CellHovered, this, &BoardController::PreviewOver);
  connect(&board_, &BoardView::CellReleased, this, &BoardController::Release);
  connect(&board_, &BoardView::KeyPressedAt, this, &BoardController::PressByKey);
  connect(&board_, &BoardView::PutBackAsked, this, &BoardController::PutBack);
  connect(&playback_, &TurnPlayback::Finished, this, &BoardController::ShowState);
}

void BoardController::TakeDueRecords() { game_.DueRecords = due_ ? due_() : std::vector<int>{}; }

// Asking is a database query of a few milliseconds, too slow for every release, while trying the
// operation on a copy takes microseconds; a turn that deals nothing does not read the list.
void BoardController::TakeDueRecordsIfDealing(const std::function<void(engine::Game&)>& operation) {
  if (engine::WouldDeal(game_, operation)) TakeDueRecords();
}

void BoardController::Play(const engine::TurnRecord& record) {
  if (record.Empty()) return;
  board_.DropPreview();
  playback_.Play(record);
}

void BoardController::ShowState(bool gameOver) {
  if (!SameBoard(board_.Shown(), game_.State.Board)) board_.ShowBoard(game_.State.Board);
  board_.SetSelectedCell(game_.State.SelectedCell);
  emit TurnShown(gameOver);
}

void BoardController::StartNewGame(std::uint64_t seed) {
  board_.WhenIdle([this, seed] {
    TakeDueRecords();
    board_.ShowPicked(-1);
    Play(engine::NewGame(game_, seed));
  });
}

void BoardController::ResumeGame(engine::GameState kept) {
  board_.WhenIdle([this, kept = std::move(kept)]() mutable {
    board_.ShowPicked(-1);
    Play(engine::ResumeGame(game_, std::move(kept)));
  });
}

void BoardController::SpendBonus(int entry) {
  board_.WhenIdle([this, entry] {
    TakeDueRecordsIfDealing([entry](engine::Game& game) { engine::UseBonus(game, entry); });
    Play(engine::UseBonus(game_, entry));
  });
}

void BoardController::UndoTurn() {
  board_.WhenIdle([this] {
    board_.ShowPicked(-1);
    Play(engine::Undo(game_));
  });
}

bool BoardController::CanUndo() const { return engine::CanUndo(game_) && !playback_.Playing(); }

// A press draws nothing: the selected bead shows lit as the first cell of a preview. The pointer
// takes over from the keyboard: a bead the keys picked up loses its mark.
void BoardController::Press(engine::CellIndex cell) {
  board_.ShowPicked(-1);
  board_.SetSelectedCell(engine::PickUp(game_, cell));
}

void BoardController::PreviewOver(engine::CellIndex cell) {
  if (const std::optional<engine::Path> lit = engine::PreviewPath(game_, cell)) board_.ShowPreview(*lit);
}

void BoardController::Release(engine::CellIndex cell) { Move(cell); }

engine::MoveOutcome BoardController::Move(engine::CellIndex cell) {
  TakeDueRecordsIfDealing([cell](engine::Game& game) { engine::CompleteMoveTo(game, cell); });
  engine::MoveResult result = engine::CompleteMoveTo(game_, cell);
  if (result.Outcome == engine::MoveOutcome::Moved) Play(result.Record);
  return result.Outcome;
}

// The movement first, so that the preview is the one that leads to the cursor's cell even when
// the pointer or a bonus changed things since the cursor last moved.
void BoardController::PressByKey(engine::CellIndex cell) {
  if (game_.State.Board.IsEmpty(cell)) {
    MoveByKey(cell);
  } else if (cell == board_.PickedCell()) {
    PutBack();
  } else {
    PickUpByKey(cell);
  }
}

// The bead picked up before, if any, goes plain; this one shows lit.
void BoardController::PickUpByKey(engine::CellIndex cell) {
  PreviewOver(cell);
  board_.SetSelectedCell(engine::PickUp(game_, cell));
  board_.ShowPicked(cell);
}

void BoardController::MoveByKey(engine::CellIndex cell) {
  PreviewOver(cell);
  if (Move(cell) == engine::MoveOutcome::NoPath) emit HintNote(tr("走不通"));
}

void BoardController::PutBack() {
  engine::PutBack(game_);
  board_.ShowPreview(engine::Path());
  board_.ShowPicked(-1);
  board_.SetSelectedCell(-1);
}

}  // namespace jadeink::view
