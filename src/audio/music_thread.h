// The music thread: the poll cycle every 500 ms, with a prompt, clean shutdown.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "audio/media_device.h"
#include "audio/music_cycle.h"

namespace jadeink::audio {

inline constexpr std::chrono::milliseconds MusicPollInterval{500};

// Starts at once and runs MusicCycle after every poll interval. It owns what it reads (the device,
// its copy of the list and the option Music), so nothing of its owner's is touched from its
// thread. Shutdown (or destruction) wakes it from its sleep, lets it stop the open piece, and
// joins it.
class MusicThread {
 public:
  MusicThread(std::unique_ptr<MediaDevice> device, MusicList musicList, std::int32_t music,
              std::chrono::milliseconds pollInterval = MusicPollInterval);
  ~MusicThread() { Shutdown(); }
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // The option Music (0 = off), seen at the next cycle.
  void SetMusic(std::int32_t music) { music_.store(music, std::memory_order_relaxed); }
  // Returns once the thread has ended; harmless when called again.
  void Shutdown();

 private:
  void Run(std::stop_token stopToken);

  std::unique_ptr<MediaDevice> device_;
  const MusicList musicList_;
  std::atomic<std::int32_t> music_;
  MusicCycle cycle_;
  std::chrono::milliseconds pollInterval_;
  std::mutex sleepMutex_;
  std::condition_variable_any wakeUp_;
  std::jthread thread_;  // last, so that it starts once everything it uses exists
};

}  // namespace jadeink::audio
