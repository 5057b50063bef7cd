// The compiled idiom table, its prebuilt keys and index and its Taiwan and Hong Kong texts, included
// byte for byte into read-only data by the assembler.
#include <cstdint>

#include "assets/embedded.h"

// The JADEINK_CY_TAB_*FILE macros are the generated files' paths, string literals set by the
// build. Each size is stored beside the bytes so that C++ never subtracts addresses of unrelated
// symbols. The keys and the index start on 16-byte boundaries, as they are read in place as
// 8-byte numbers.
// clang-format off
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "jadeink_cy_tab_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_FILE "\"\n"
    "jadeink_cy_tab_end:\n"
    ".balign 16\n"
    "jadeink_cy_tab_keys_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_KEYS_FILE "\"\n"
    "jadeink_cy_tab_keys_end:\n"
    ".balign 16\n"
    "jadeink_cy_tab_index_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_INDEX_FILE "\"\n"
    "jadeink_cy_tab_index_end:\n"
    "jadeink_cy_tab_taiwan_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_TAIWAN_FILE "\"\n"
    "jadeink_cy_tab_taiwan_end:\n"
    "jadeink_cy_tab_hongkong_bytes:\n"
    ".incbin \"" JADEINK_CY_TAB_HONGKONG_FILE "\"\n"
    "jadeink_cy_tab_hongkong_end:\n"
    ".balign 8\n"
    "jadeink_cy_tab_size:\n"
    ".quad jadeink_cy_tab_end - jadeink_cy_tab_bytes\n"
    "jadeink_cy_tab_keys_size:\n"
    ".quad jadeink_cy_tab_keys_end - jadeink_cy_tab_keys_bytes\n"
    "jadeink_cy_tab_index_size:\n"
    ".quad jadeink_cy_tab_index_end - jadeink_cy_tab_index_bytes\n"
    "jadeink_cy_tab_taiwan_size:\n"
    ".quad jadeink_cy_tab_taiwan_end - jadeink_cy_tab_taiwan_bytes\n"
    "jadeink_cy_tab_hongkong_size:\n"
    ".quad jadeink_cy_tab_hongkong_end - jadeink_cy_tab_hongkong_bytes\n"
    ".popsection\n");
// clang-format on

extern "C" const std::byte jadeink_cy_tab_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_size;
extern "C" const std::byte jadeink_cy_tab_keys_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_keys_size;
extern "C" const std::byte jadeink_cy_tab_index_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_index_size;
extern "C" const std::byte jadeink_cy_tab_taiwan_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_taiwan_size;
extern "C" const std::byte jadeink_cy_tab_hongkong_bytes[];
extern "C" const std::uint64_t jadeink_cy_tab_hongkong_size;

namespace jadeink::assets {

std::span<const std::byte> CyTabBytes() {
  return {jadeink_cy_tab_bytes, static_cast<std::size_t>(jadeink_cy_tab_size)};
}

std::span<const std::byte> CyTabKeyBytes() {
  return {jadeink_cy_tab_keys_bytes, static_cast<std::size_t>(jadeink_cy_tab_keys_size)};
}

std::span<const std::byte> CyTabIndexBytes() {
  return {jadeink_cy_tab_index_bytes, static_cast<std::size_t>(jadeink_cy_tab_index_size)};
}

std::span<const std::byte> CyTabTaiwanBytes() {
  return {jadeink_cy_tab_taiwan_bytes, static_cast<std::size_t>(jadeink_cy_tab_taiwan_size)};
}

std::span<const std::byte> CyTabHongKongBytes() {
  return {jadeink_cy_tab_hongkong_bytes, static_cast<std::size_t>(jadeink_cy_tab_hongkong_size)};
}

}  // namespace jadeink::assets
