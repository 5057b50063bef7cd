// TurnPlayback: shows a turn's record on the board, frame by frame, on the window's own clock.
#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "engine/turn_record.h"

namespace jadeink::view {

class BoardView;

// Each record's events play in order: a move 4 frames 10 ms apart per cell, an appear or vanish
// 19 frames 20 ms apart, and the other events (the list, the bonus count, the explanation, the
// effects) as signals at their moment. The pauses are single-shot timers, so the window goes on
// repainting, answering screen readers and closing while a turn plays; the board's input waits
// (BoardView::SetBusy). A record handed over while another plays follows it.
class TurnPlayback : public QObject {
  Q_OBJECT

 public:
  using Pause = std::function<void(int milliseconds)>;

  explicit TurnPlayback(BoardView& board);

  // Instead of waiting, hand each pause to `pause` and go on at once (tests count them).
  void SetPause(Pause pause);
  void Play(const engine::TurnRecord& record);
  bool Playing() const { return playing_; }

 signals:
  void TargetsChanged(const std::vector<engine::TargetEntry>& entries);
  void BonusCountChanged(int bonusCount);
  void ExplanationShown(int record);
  void EffectPlayed(engine::Effect effect, bool stopFirst);
  // Every record handed over has played; `gameOver` when one of them ended the game.
  void Finished(bool gameOver);

 private:
  struct Frame {
    std::function<void()> draw;
    int pauseAfter = 0;
  };
  struct EventFrames;

  void Append(const engine::TurnEvent& event);
  void RunFrames();

  BoardView& board_;
  std::deque<Frame> frames_;
  QTimer timer_;
  Pause pause_;
  bool playing_ = false;
  bool gameOver_ = false;
};

}  // namespace jadeink::view
