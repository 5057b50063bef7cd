// The music thread: the poll cycle every 500 ms, with a prompt, clean shutdown.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "audio/media_device.h"
#include "audio/music_cycle.h"

namespace jadeink::audio {

inline constexpr std::chrono::milliseconds MusicPollInterval{500};

// Starts at once and runs MusicCycle after every poll interval. Shutdown (or destruction) wakes
// it from its sleep, lets it stop and close the open piece, and joins it: from then on neither the
// device, the list nor the option is touched, so the owner may release them.
class MusicThread {
 public:
  MusicThread(MediaDevice& device, const MusicList& musicList, const std::atomic<std::int32_t>& music,
              std::chrono::milliseconds pollInterval = MusicPollInterval);
  ~MusicThread() { Shutdown(); }
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // Returns once the thread has ended; harmless when called again.
  void Shutdown();

 private:
  void Run(std::stop_token stopToken);

  MusicCycle cycle_;
  std::chrono::milliseconds pollInterval_;
  std::mutex sleepMutex_;
  std::condition_variable_any wakeUp_;
  std::jthread thread_;  // last, so that it starts once everything it uses exists
};

}  // namespace jadeink::audio
