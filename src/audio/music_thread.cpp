// The music thread: the poll cycle every 500 ms, with a prompt, clean shutdown.
#include "audio/music_thread.h"

namespace jadeink::audio {

MusicThread::MusicThread(std::unique_ptr<MediaDevice> device, MusicList musicList, std::int32_t music,
                         std::chrono::milliseconds pollInterval)
    : device_(std::move(device)),
      musicList_(std::move(musicList)),
      music_(music),
      cycle_(*device_, musicList_, music_),
      pollInterval_(pollInterval),
      thread_([this](std::stop_token stopToken) { Run(stopToken); }) {}

void MusicThread::Shutdown() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void MusicThread::Run(std::stop_token stopToken) {
  for (;;) {
    {
      std::unique_lock lock(sleepMutex_);
      // Nothing else is waited for: the wait ends early only for a stop request.
      wakeUp_.wait_for(lock, stopToken, pollInterval_, [] { return false; });
    }
    if (stopToken.stop_requested()) break;
    cycle_.RunCycle();
  }
  cycle_.CloseOpenPiece();
}

}  // namespace jadeink::audio
