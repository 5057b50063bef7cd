// The music thread: the poll cycle every 500 ms, with a prompt shutdown that never hangs.
#include "audio/music_thread.h"

#include <condition_variable>
#include <mutex>

namespace jadeink::audio {

// Everything the thread uses, shared between the thread and its owner: a thread that is abandoned
// keeps it alive, so that nothing it touches is released under it should it ever go on.
struct MusicThread::Playing {
  Playing(std::unique_ptr<MediaDevice> device, MusicList musicList, std::int32_t music,
          std::chrono::milliseconds pollInterval)
      : device(std::move(device)),
        musicList(std::move(musicList)),
        music(music),
        cycle(*this->device, this->musicList, this->music),
        pollInterval(pollInterval) {}

  std::unique_ptr<MediaDevice> device;
  const MusicList musicList;
  std::atomic<std::int32_t> music;
  MusicCycle cycle;
  const std::chrono::milliseconds pollInterval;
  std::mutex mutex;
  std::condition_variable_any wakeUp;
  bool ended = false;  // under mutex
};

MusicThread::MusicThread(std::unique_ptr<MediaDevice> device, MusicList musicList, std::int32_t music,
                         std::chrono::milliseconds pollInterval, std::chrono::milliseconds stopBound)
    : playing_(std::make_shared<Playing>(std::move(device), std::move(musicList), music, pollInterval)),
      stopBound_(stopBound),
      thread_([playing = playing_](std::stop_token stopToken) { Run(stopToken, *playing); }) {}

void MusicThread::SetMusic(std::int32_t music) { playing_->music.store(music, std::memory_order_relaxed); }

// FluidSynth closes a piece by joining its audio thread, which a file its reader loops on never
// lets end. Waiting for that would keep the program from ever exiting, so the thread is detached
// and left, with its device, its list and its option, to end with the process; the window saves
// its records before it stops the music.
bool MusicThread::Shutdown() {
  if (!thread_.joinable()) return true;
  thread_.request_stop();
  bool ended = false;
  {
    std::unique_lock lock(playing_->mutex);
    ended = playing_->wakeUp.wait_for(lock, stopBound_, [this] { return playing_->ended; });
  }
  if (ended)
    thread_.join();
  else
    thread_.detach();
  return ended;
}

void MusicThread::Run(std::stop_token stopToken, Playing& playing) {
  for (;;) {
    {
      std::unique_lock lock(playing.mutex);
      // Nothing else is waited for: the wait ends early only for a stop request.
      playing.wakeUp.wait_for(lock, stopToken, playing.pollInterval, [] { return false; });
    }
    if (stopToken.stop_requested()) break;
    playing.cycle.RunCycle();
  }
  playing.cycle.CloseOpenPiece();
  std::lock_guard lock(playing.mutex);
  playing.ended = true;
  playing.wakeUp.notify_all();
}

}  // namespace jadeink::audio
