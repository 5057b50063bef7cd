// The background music's state machine: one poll cycle of the music thread at a time.
#include "audio/music_cycle.h"

#include "audio/reply_number.h"

namespace jadeink::audio {

void MusicCycle::RunCycle() {
  if (!MusicOn()) restCyclesLeft_ = 0;
  if (!musicDeviceOpen_ && MusicOn() && !musicList_.empty()) {
    if (restCyclesLeft_ > 0) {
      --restCyclesLeft_;
      return;
    }
    OpenNextPiece();
    return;
  }
  if (auto reply = device_.Length()) replyBuffer_ = std::move(*reply);
  const std::int32_t length = ReadReplyNumber(replyBuffer_);
  if (auto reply = device_.Position()) replyBuffer_ = std::move(*reply);
  const std::int32_t position = ReadReplyNumber(replyBuffer_);
  if (position < length && MusicOn()) return;
  // Also sent while nothing is open and the music is off: the device then has nothing to stop.
  StopAndClose();
}

void MusicCycle::CloseOpenPiece() {
  if (musicDeviceOpen_) StopAndClose();
}

void MusicCycle::OpenNextPiece() {
  const std::string& path = musicList_[nextMusicIndex_];
  nextMusicIndex_ = (nextMusicIndex_ + 1) % musicList_.size();
  // Whether or not the device could open it: a bad file is found out and skipped next cycle.
  if (device_.Open(path)) {
    failedOpensInARow_ = 0;
  } else if (++failedOpensInARow_ >= musicList_.size()) {
    failedOpensInARow_ = 0;
    restCyclesLeft_ = RestCyclesAfterFailedRound;
  }
  device_.Play();
  musicDeviceOpen_ = true;
}

void MusicCycle::StopAndClose() {
  device_.Stop();
  device_.Close();
  musicDeviceOpen_ = false;
}

}  // namespace jadeink::audio
