// The background music's state machine: one poll cycle of the music thread at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/media_device.h"

namespace jadeink::audio {

// Full paths of the MIDI files in the order found; its size is MusicCount.
using MusicList = std::vector<std::string>;
inline constexpr std::size_t MusicListCapacity = 1000;
// Cycles of rest after a whole round of the list has failed to open: a minute at the poll interval.
inline constexpr int RestCyclesAfterFailedRound = 120;

// Plays the list one piece after another and from the start again while the option Music
// (0 = off) is on. Each cycle opens and starts the next piece, or asks whether the open piece has
// finished and stops it once it has or the music is off. A piece cut off by the off switch is not
// resumed: the next one follows. A piece the device cannot open is skipped at once: nothing is
// open, and the cycle after opens the next one.
//
// When every piece of a round has failed to open (no audio output at all, or no file the device
// can play), the cycle rests instead of trying a file every half second: it opens nothing until the
// music is switched off and on again, or for RestCyclesAfterFailedRound cycles.
class MusicCycle {
 public:
  // All three must outlive the cycle; the list must not change while it runs.
  MusicCycle(MediaDevice& device, const MusicList& musicList, const std::atomic<std::int32_t>& music)
      : device_(device), musicList_(musicList), music_(music) {}

  void RunCycle();
  // Stops the piece that is open, if any, so that the device is left idle.
  void CloseOpenPiece();

  bool MusicDeviceOpen() const { return musicDeviceOpen_; }
  bool Resting() const { return restCyclesLeft_ > 0; }

 private:
  bool MusicOn() const { return music_.load(std::memory_order_relaxed) != 0; }
  void OpenNextPiece();
  void StopPiece();

  MediaDevice& device_;
  const MusicList& musicList_;
  const std::atomic<std::int32_t>& music_;
  std::size_t nextMusicIndex_ = 0;
  bool musicDeviceOpen_ = false;
  std::size_t failedOpensInARow_ = 0;
  int restCyclesLeft_ = 0;
};

}  // namespace jadeink::audio
