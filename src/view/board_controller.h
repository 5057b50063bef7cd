// BoardController: what the player asks of the board, turned into engine operations whose records
// the board plays back.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/game.h"
#include "engine/operations.h"
#include "view/turn_playback.h"

namespace jadeink::view {

class BoardView;

// Not a widget: it listens to the board's requests (press, movement, release, the keyboard's
// press and put-back) and to the window's (a bonus, a new or resumed game, undo), calls the engine,
// and hands each turn's record to the playback; the board only paints. Before an operation that
// will deal, the game is handed the due idioms of the moment; otherwise it keeps the last ones. A
// request made while a turn plays waits until it has played. The keyboard's pick shows lit until
// the bead moves or is put back.
class BoardController : public QObject {
  Q_OBJECT

 public:
  using DueSource = std::function<std::vector<int>()>;

  // Lives as long as the board (its child), so no timer outlives what it draws on.
  BoardController(engine::Game& game, BoardView& board);

  TurnPlayback& Playback() { return playback_; }
  // Where the due idioms come from before each deal, asked only when one is coming; none by default.
  void SetDueSource(DueSource due) { due_ = std::move(due); }

  void StartNewGame(std::uint64_t seed);
  void ResumeGame(engine::GameState kept);
  void SpendBonus(int entry);
  void UndoTurn();
  // A turn has been played and can be taken back, and none is playing.
  bool CanUndo() const;

 signals:
  // A short note for the hint line, such as why the keyboard's move did not happen.
  void HintNote(const QString& note);
  // A turn's record has played; the game is over when `gameOver`.
  void TurnShown(bool gameOver);

 private:
  void Press(engine::CellIndex cell);
  void PreviewOver(engine::CellIndex cell);
  void Release(engine::CellIndex cell);
  void PressByKey(engine::CellIndex cell);
  void PickUpByKey(engine::CellIndex cell);
  void MoveByKey(engine::CellIndex cell);
  void PutBack();
  engine::MoveOutcome Move(engine::CellIndex cell);
  void TakeDueRecords();
  void TakeDueRecordsIfDealing(const std::function<void(engine::Game&)>& operation);
  void Play(const engine::TurnRecord& record);
  // The board shows the state once a turn has played (a safety net: the frames drew the same).
  void ShowState(bool gameOver);

  engine::Game& game_;
  BoardView& board_;
  TurnPlayback playback_;
  DueSource due_;
};

}  // namespace jadeink::view
