// The scratch folder of a fuzz target.
#include "fuzz_check.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace jadeink::fuzz {

std::string ScratchFolder() {
  // Never destroyed, so that the removal at exit still has its name.
  static const std::string* const folder = [] {
    std::error_code error;
    // TMPDIR when set (run_fuzzers.sh sets a folder it removes, even after a crash skipped the
    // removal at exit), else memory-backed /dev/shm, else the system's temporary folder.
    std::filesystem::path base = "/dev/shm";
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir != nullptr && *tmpdir != '\0')
      base = tmpdir;
    else if (!std::filesystem::is_directory(base, error))
      base = std::filesystem::temp_directory_path();
    const std::filesystem::path made = base / ("jadeink-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    // Removed at a normal exit; libFuzzer exits normally after its time is up.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return new std::string(made.string());
  }();
  return *folder;
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::string path = ScratchFolder() + "/" + std::string(name);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(file.good());
  return path;
}

}  // namespace jadeink::fuzz
