// Taking the lock file beside a file.
#include "records/store/file_lock.h"

namespace jadeink::records::store {

std::unique_ptr<QLockFile> LockBeside(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path + ".lock");
  lock->setStaleLockTime(StaleLockMilliseconds);
  if (!lock->tryLock(StaleLockMilliseconds * 3 / 2)) return nullptr;
  return lock;
}

}  // namespace jadeink::records::store
