// A media device for tests: records every command and plays pieces of a few polls' length.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "audio/media_device.h"

namespace jadeink::audio {

// Each open piece finishes at its PieceLength-th poll ("poll" is Finished). Paths in
// `unreadable` fail to open. Safe to use from the music thread while a test reads the log.
class RecordingDevice final : public MediaDevice {
 public:
  static constexpr int PieceLength = 3;

  explicit RecordingDevice(std::set<std::string> unreadable = {}) : unreadable_(std::move(unreadable)) {}

  bool Open(const std::string& path) override {
    std::lock_guard lock(mutex_);
    log_.push_back("open " + path);
    open_ = unreadable_.count(path) == 0;
    polls_ = 0;
    return open_;
  }
  void Play() override { Record("play"); }
  bool Finished() override {
    std::lock_guard lock(mutex_);
    log_.push_back("poll");
    return !open_ || ++polls_ >= PieceLength;
  }
  void Stop() override {
    std::lock_guard lock(mutex_);
    log_.push_back("stop");
    open_ = false;
  }

  std::vector<std::string> Log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }
  // Whether a LentDevice still holds this device: a thread that has ended has given it back.
  bool Lent() const { return lent_ > 0; }
  // The paths opened, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> opened;
    for (const std::string& entry : Log())
      if (entry.rfind("open ", 0) == 0) opened.push_back(entry.substr(5));
    return opened;
  }

 private:
  void Record(const std::string& entry) {
    std::lock_guard lock(mutex_);
    log_.push_back(entry);
  }

  mutable std::mutex mutex_;
  std::set<std::string> unreadable_;
  std::vector<std::string> log_;
  bool open_ = false;
  int polls_ = 0;
  std::atomic<int> lent_{0};
  friend class LentDevice;
};

// Lends a test's recording device to an owner that takes a device of its own (the music thread),
// so that the test can read the log; the recording device must outlive the owner.
class LentDevice final : public MediaDevice {
 public:
  explicit LentDevice(RecordingDevice& device) : device_(device) { ++device_.lent_; }
  ~LentDevice() override { --device_.lent_; }
  LentDevice(const LentDevice&) = delete;
  LentDevice& operator=(const LentDevice&) = delete;
  bool Open(const std::string& path) override { return device_.Open(path); }
  void Play() override { device_.Play(); }
  bool Finished() override { return device_.Finished(); }
  void Stop() override { device_.Stop(); }

 private:
  RecordingDevice& device_;
};

}  // namespace jadeink::audio
