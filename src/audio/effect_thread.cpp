// Sound effects made and played on a thread of their own, away from the window's thread.
#include "audio/effect_thread.h"

#include <QMetaObject>

namespace jadeink::audio {

EffectThread::EffectThread(Maker maker) {
  thread_.setObjectName("effects");
  inThread_.moveToThread(&thread_);
  thread_.start();
  Post([this, maker = std::move(maker)] {
    output_ = maker();
    ready_.store(output_ != nullptr, std::memory_order_release);
  });
}

// The release is posted behind every call still queued, and the thread's loop ends after it.
EffectThread::~EffectThread() {
  Post([this] {
    ready_.store(false, std::memory_order_release);
    output_.reset();
    thread_.quit();
  });
  thread_.wait();
}

void EffectThread::StopPlaying() {
  if (Ready()) Post([this] { output_->StopPlaying(); });
}

void EffectThread::Start(engine::Effect effect) {
  if (Ready()) Post([this, effect] { output_->Start(effect); });
}

void EffectThread::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(&inThread_, std::move(call), Qt::QueuedConnection);
}

}  // namespace jadeink::audio
