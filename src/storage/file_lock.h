// A short-lived lock beside a file, for a read, change and write that another process may do too.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace jadeink::storage {

// How long a lock may stand before it counts as abandoned. A save holds its lock for a few
// milliseconds; a lock file left empty or garbled by a crash would otherwise hold every later
// save back for half a minute, long enough for a logout to kill the game before it saves.
inline constexpr int StaleLockMilliseconds = 1000;

// Takes `path`.lock, the lock file every running copy of the game takes before it reads, changes
// and writes that file, waiting at most about a second and a half. Nothing when it cannot be had;
// the caller then goes on without it, since writing unlocked risks less than not writing at all.
std::unique_ptr<QLockFile> LockBeside(const QString& path);

}  // namespace jadeink::storage
