// The compiled idiom table, included byte for byte into read-only data by the assembler.
#include <cstdint>

#include "assets/embedded.h"

// JADEINK_CY_TAB_FILE is the generated table's path, a string literal set by the build. The
// size is stored beside the bytes so that C++ never subtracts addresses of unrelated symbols.
// clang-format off
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "jadeink_cy_tab_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_FILE "\"\n"
    "jadeink_cy_tab_end:\n"
    ".balign 8\n"
    "jadeink_cy_tab_size:\n"
    ".quad jadeink_cy_tab_end - jadeink_cy_tab_bytes\n"
    ".popsection\n");
// clang-format on

extern "C" const std::byte jadeink_cy_tab_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_size;

namespace jadeink::assets {

std::span<const std::byte> CyTabBytes() {
  return {jadeink_cy_tab_bytes, static_cast<std::size_t>(jadeink_cy_tab_size)};
}

}  // namespace jadeink::assets
