// ReplaceFileWith: a part file opened exclusively beside the target, written, synced and renamed.
#include "cli/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace jadeink::cli {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// A name beside `path` that no other writer uses: the process number and a count, opened with
// O_EXCL so that an existing file (a link an attacker placed, an earlier run's leftover) is never
// followed or overwritten.
int OpenPartFile(const std::string& path, std::string& partPath) {
  static int count = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    partPath = path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(count++);
    const int file = open(partPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code ReplaceFileWith(const std::string& path, std::string_view bytes) {
  std::string partPath;
  const int file = OpenPartFile(path, partPath);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  if (!error && fsync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  if (!error && std::rename(partPath.c_str(), path.c_str()) != 0) error = LastError();
  if (error) unlink(partPath.c_str());
  return error;
}

}  // namespace jadeink::cli
