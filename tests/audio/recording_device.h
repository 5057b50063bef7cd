// A media device for tests: records every command and plays pieces of a few polls' length.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/media_device.h"

namespace jadeink::audio {

// Each open piece has length PieceLength and advances one step at every position query, so it
// ends at its PieceLength-th poll. Paths in `unreadable` fail to open. Safe to use from the music
// thread while a test reads the log.
class RecordingDevice final : public MediaDevice {
 public:
  static constexpr int PieceLength = 3;

  explicit RecordingDevice(std::set<std::string> unreadable = {}) : unreadable_(std::move(unreadable)) {}

  bool Open(const std::string& path) override {
    std::lock_guard lock(mutex_);
    log_.push_back("open " + path);
    open_ = unreadable_.count(path) == 0;
    position_ = 0;
    return open_;
  }
  void Play() override { Record("play"); }
  std::optional<std::string> Length() override {
    std::lock_guard lock(mutex_);
    log_.push_back("length");
    if (!open_) return std::nullopt;
    return std::to_string(PieceLength);
  }
  std::optional<std::string> Position() override {
    std::lock_guard lock(mutex_);
    log_.push_back("position");
    if (!open_) return std::nullopt;
    return std::to_string(++position_);
  }
  void Stop() override { Record("stop"); }
  void Close() override {
    Record("close");
    std::lock_guard lock(mutex_);
    open_ = false;
  }

  std::vector<std::string> Log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }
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
  int position_ = 0;
};

}  // namespace jadeink::audio
