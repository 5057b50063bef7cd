// A log that an audio thread writes and the test's thread reads, for the fakes of the audio outputs.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/wait_until.h"

namespace jadeink::audio {

using Log = std::vector<std::string>;

// Each entry written on the application's own thread is marked " (caller)", so that a test shows
// which work stayed off the thread it belongs on.
class ThreadLog {
 public:
  void Add(std::string entry) {
    const QCoreApplication* app = QCoreApplication::instance();
    const bool caller = app != nullptr && QThread::currentThread() == app->thread();
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry) + (caller ? " (caller)" : ""));
  }
  Log Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  bool WaitForSize(std::size_t size) const {
    return testing::WaitUntil([&] { return Entries().size() >= size; });
  }

 private:
  mutable std::mutex mutex_;
  Log entries_;
};

}  // namespace jadeink::audio
