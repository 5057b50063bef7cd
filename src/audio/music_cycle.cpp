// The background music's state machine: one poll cycle of the music thread at a time.
#include "audio/music_cycle.h"

namespace jadeink::audio {

void MusicCycle::RunCycle() {
  // Switching the music off cancels any rest, so switching it on again tries a piece at the very
  // next cycle.
  if (!MusicOn()) restCyclesLeft_ = 0;
  if (musicDeviceOpen_) {
    // An open piece is only watched and stopped; the next one opens a cycle later, never in the
    // same cycle.
    if (!MusicOn() || device_.Finished()) StopPiece();
    return;
  }
  if (!MusicOn() || musicList_.empty()) return;
  if (restCyclesLeft_ > 0) {
    --restCyclesLeft_;
    return;
  }
  OpenNextPiece();
}

void MusicCycle::CloseOpenPiece() {
  if (musicDeviceOpen_) StopPiece();
}

void MusicCycle::OpenNextPiece() {
  const std::string& path = musicList_[nextMusicIndex_];
  nextMusicIndex_ = (nextMusicIndex_ + 1) % musicList_.size();
  if (!device_.Open(path)) {
    // A whole round of failures starts the rest: with three pieces, the third failed open in a row
    // does it.
    if (++failedOpensInARow_ >= musicList_.size()) {
      failedOpensInARow_ = 0;
      restCyclesLeft_ = RestCyclesAfterFailedRound;
    }
    return;
  }
  failedOpensInARow_ = 0;
  device_.Play();
  musicDeviceOpen_ = true;
}

void MusicCycle::StopPiece() {
  device_.Stop();
  musicDeviceOpen_ = false;
}

}  // namespace jadeink::audio
