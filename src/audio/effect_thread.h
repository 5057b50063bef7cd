// Sound effects made and played on a thread of their own, away from the window's thread.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "audio/effect_output.h"

namespace jadeink::audio {

// The thread makes its output at once, so that finding the audio device and loading the files
// never hold the window; and it plays there, so that an effect goes on sounding while an
// animation holds the window's thread. Effects asked for before the output is made are not
// played: the first effect the player hears may come a moment late, never out of turn.
// Calls come from one thread, the owner's; they reach the output in the order they were made.
class EffectThread final : public EffectOutput {
 public:
  using Maker = std::function<std::unique_ptr<EffectOutput>()>;

  explicit EffectThread(Maker maker);
  // Waits for the making to end, then releases the output on its own thread.
  ~EffectThread() override;
  EffectThread(const EffectThread&) = delete;
  EffectThread& operator=(const EffectThread&) = delete;

  void StopPlaying() override;
  void Start(engine::Effect effect) override;

  // Whether the output is made and effects are played.
  bool Ready() const { return ready_.load(std::memory_order_acquire); }

 private:
  void Post(std::function<void()> call);

  QThread thread_;
  QObject inThread_;                      // the context of the calls posted to the thread
  std::unique_ptr<EffectOutput> output_;  // made, used and released on thread_ alone
  std::atomic<bool> ready_ = false;
};

}  // namespace jadeink::audio
