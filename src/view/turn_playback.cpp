// TurnPlayback: each event of a turn's record turned into frames and signals, run by a timer.
#include "view/turn_playback.h"

#include <memory>
#include <utility>

#include "view/board_view.h"

namespace jadeink::view {
namespace {

constexpr int CellFrames = 19;
constexpr int CellFramePause = 20;
constexpr int StepOffsets[] = {0, 9, 18, 27};
constexpr int StepFramePause = 10;

}  // namespace

// Turns one event into its frames; the signals are emitted by frames too, so that each comes at its
// moment between the animations.
struct TurnPlayback::EventFrames {
  TurnPlayback& playback;
  BoardView& board;
  std::deque<Frame>& frames;

  void operator()(const engine::BeadMoved& moved) const {
    const engine::Bead bead = moved.Bead;
    for (int step = 1; step < moved.Path.Size(); ++step) {
      const engine::CellIndex from = moved.Path[step - 1];
      const engine::CellIndex to = moved.Path[step];
      for (const int offset : StepOffsets)
        frames.push_back(
            {[view = &board, bead, from, to, offset] { view->DrawStepFrame(bead, from, to, offset); },
             StepFramePause});
      frames.push_back({[view = &board, bead, from, to] { view->LandStep(bead, from, to); }, 0});
    }
  }
  void operator()(const engine::BeadsVanished& vanished) const {
    Cells(vanished.Beads, engine::AnimateMode::Vanish);
    frames.push_back({[view = &board, beads = vanished.Beads] { view->RemoveBeads(beads); }, 0});
  }
  void operator()(const engine::BeadsDealt& dealt) const {
    Cells(dealt.Beads, engine::AnimateMode::Appear);
    frames.push_back({[view = &board, beads = dealt.Beads] { view->PlaceBeads(beads); }, 0});
  }
  void operator()(const engine::BoardReplaced& replaced) const {
    frames.push_back({[view = &board, shown = replaced.Board] { view->ShowBoard(shown); }, 0});
  }
  void operator()(const engine::TargetsChanged& changed) const {
    frames.push_back(
        {[owner = &playback, entries = changed.Entries] { emit owner->TargetsChanged(entries); }, 0});
  }
  void operator()(const engine::BonusCountChanged& changed) const {
    frames.push_back(
        {[owner = &playback, count = changed.BonusCount] { emit owner->BonusCountChanged(count); }, 0});
  }
  void operator()(const engine::ExplanationShown& shown) const {
    frames.push_back(
        {[owner = &playback, record = shown.Record] { emit owner->ExplanationShown(record); }, 0});
  }
  void operator()(const engine::EffectPlayed& played) const {
    frames.push_back(
        {[owner = &playback, played] { emit owner->EffectPlayed(played.Effect, played.StopFirst); }, 0});
  }
  void operator()(const engine::GameEnded&) const { playback.gameOver_ = true; }

  // The beads are composed once, at the first frame, and shared by all 19.
  void Cells(const engine::CellBeads& beads, engine::AnimateMode mode) const {
    auto cells = std::make_shared<std::vector<AnimatedCell>>();
    for (int frame = 0; frame < CellFrames; ++frame) {
      frames.push_back({[view = &board, cells, beads, frame, mode] {
                          if (frame == 0) *cells = view->ComposeCells(beads);
                          view->DrawCellsFrame(*cells, frame, mode);
                        },
                        CellFramePause});
    }
  }
};

TurnPlayback::TurnPlayback(BoardView& board) : QObject(&board), board_(board) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TurnPlayback::RunFrames);
}

void TurnPlayback::SetPause(Pause pause) { pause_ = std::move(pause); }

void TurnPlayback::Play(const engine::TurnRecord& record) {
  for (const engine::TurnEvent& event : record.Events) Append(event);
  if (playing_) return;
  playing_ = true;
  board_.SetBusy(true);
  RunFrames();
}

void TurnPlayback::Append(const engine::TurnEvent& event) {
  std::visit(EventFrames{*this, board_, frames_}, event);
}

// Draws frames until one asks for a pause; with every frame drawn, says so and lets the board's
// waiting input run (which may hand over the next record).
void TurnPlayback::RunFrames() {
  while (!frames_.empty()) {
    const Frame frame = std::move(frames_.front());
    frames_.pop_front();
    frame.draw();
    if (frame.pauseAfter == 0) continue;
    if (!pause_) return timer_.start(frame.pauseAfter);
    pause_(frame.pauseAfter);
  }
  playing_ = false;
  emit Finished(std::exchange(gameOver_, false));
  if (!playing_) board_.SetBusy(false);
}

}  // namespace jadeink::view
