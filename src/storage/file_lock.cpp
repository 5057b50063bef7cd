// Taking the lock file beside a file.
#include "storage/file_lock.h"

#include <chrono>
#include <thread>

namespace jadeink::storage {
namespace {

// QLockFile's own wait doubles its pauses, which would stretch a one-second stale time to one and
// a half; a steady short pause takes a stale lock soon after it counts as stale.
constexpr auto RetryPause = std::chrono::milliseconds(50);
constexpr auto LongestWait = std::chrono::milliseconds(StaleLockMilliseconds * 3 / 2);

}  // namespace

std::unique_ptr<QLockFile> LockBeside(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path + ".lock");
  lock->setStaleLockTime(StaleLockMilliseconds);
  const auto giveUp = std::chrono::steady_clock::now() + LongestWait;
  while (!lock->tryLock(0)) {
    if (lock->error() == QLockFile::PermissionError || std::chrono::steady_clock::now() >= giveUp)
      return nullptr;
    std::this_thread::sleep_for(RetryPause);
  }
  return lock;
}

}  // namespace jadeink::storage
