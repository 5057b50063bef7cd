// What the fuzz targets share: a broken promise stops the run with a message, and scratch files on
// a memory-backed folder, since most readers take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace jadeink::fuzz {

// Unlike assert, stays in every build type; libFuzzer saves the input that made it fail.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under $TMPDIR or /dev/shm, made once; every input reuses it, so
// nothing piles up over millions of runs.
std::string ScratchFolder();
// Writes `bytes` to `name` in the scratch folder and gives its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

}  // namespace jadeink::fuzz
