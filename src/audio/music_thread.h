// The music thread: the poll cycle every 500 ms, with a prompt shutdown that never hangs.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "audio/media_device.h"
#include "audio/music_cycle.h"

namespace jadeink::audio {

inline constexpr std::chrono::milliseconds MusicPollInterval{500};
// How long Shutdown waits for the thread to stop its piece; a stop takes some milliseconds.
inline constexpr std::chrono::milliseconds MusicStopBound{2000};

// Starts at once and runs MusicCycle after every poll interval. It owns what it reads (the device,
// its copy of the list and the option Music), so nothing of its owner's is touched from its
// thread. Shutdown (or destruction) wakes it from its sleep, lets it stop the open piece, and
// joins it; a thread that has not ended within the stop bound is abandoned instead.
class MusicThread {
 public:
  MusicThread(std::unique_ptr<MediaDevice> device, MusicList musicList, std::int32_t music,
              std::chrono::milliseconds pollInterval = MusicPollInterval,
              std::chrono::milliseconds stopBound = MusicStopBound);
  ~MusicThread() { Shutdown(); }
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // The option Music (0 = off), seen at the next cycle.
  void SetMusic(std::int32_t music);
  // Returns within about the stop bound; harmless when called again. True when the thread has
  // ended, false when it was abandoned because its device did not stop in time.
  bool Shutdown();

 private:
  struct Playing;

  static void Run(std::stop_token stopToken, Playing& playing);

  std::shared_ptr<Playing> playing_;
  std::chrono::milliseconds stopBound_;
  std::jthread thread_;  // last, so that it starts once everything it uses exists
};

}  // namespace jadeink::audio
