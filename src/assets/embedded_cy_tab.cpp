// The compiled idiom table, its prebuilt keys and index and its Taiwan and Hong Kong texts, included
// byte for byte into read-only data by the assembler.
#include <cstdint>

#include "assets/embedded.h"

// The JADEINK_CY_TAB_*FILE macros are the generated files' paths, string literals set by the
// build. Each size is stored beside the bytes so that C++ never subtracts addresses of unrelated
// symbols. The keys and the index start on 16-byte boundaries, as they are read in place as
// 8-byte numbers.
//
// Every symbol is global and hidden, never local: the assembler turns a reference to a local
// label into one to the section plus an offset, and on arm64 the compiler reaches an extern
// object through the GOT, whose relocations the linker resolves without that offset, so every
// size and every asset read the first bytes of the table. A hidden global stays a symbol of its
// own, reached directly, and is seen by no other module.
#define JADEINK_EMBEDDED_SYMBOL(name) \
  ".globl " name "\n.hidden " name "\n.type " name ", %object\n" name ":\n"
// clang-format off
asm(".pushsection .rodata\n"
    ".balign 16\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_bytes")
    ".incbin \"" JADEINK_CY_TAB_FILE "\"\n"
    "jadeink_cy_tab_end:\n"
    ".balign 16\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_keys_bytes")
    ".incbin \"" JADEINK_CY_TAB_KEYS_FILE "\"\n"
    "jadeink_cy_tab_keys_end:\n"
    ".balign 16\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_index_bytes")
    ".incbin \"" JADEINK_CY_TAB_INDEX_FILE "\"\n"
    "jadeink_cy_tab_index_end:\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_taiwan_bytes")
    ".incbin \"" JADEINK_CY_TAB_TAIWAN_FILE "\"\n"
    "jadeink_cy_tab_taiwan_end:\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_hongkong_bytes")
    ".incbin \"" JADEINK_CY_TAB_HONGKONG_FILE "\"\n"
    "jadeink_cy_tab_hongkong_end:\n"
    ".balign 8\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_size")
    ".quad jadeink_cy_tab_end - jadeink_cy_tab_bytes\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_keys_size")
    ".quad jadeink_cy_tab_keys_end - jadeink_cy_tab_keys_bytes\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_index_size")
    ".quad jadeink_cy_tab_index_end - jadeink_cy_tab_index_bytes\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_taiwan_size")
    ".quad jadeink_cy_tab_taiwan_end - jadeink_cy_tab_taiwan_bytes\n"
    JADEINK_EMBEDDED_SYMBOL("jadeink_cy_tab_hongkong_size")
    ".quad jadeink_cy_tab_hongkong_end - jadeink_cy_tab_hongkong_bytes\n"
    ".popsection\n");
// clang-format on
#undef JADEINK_EMBEDDED_SYMBOL

#define JADEINK_HIDDEN [[gnu::visibility("hidden")]]
extern "C" JADEINK_HIDDEN const std::byte jadeink_cy_tab_bytes[];
extern "C" JADEINK_HIDDEN const std::uint64_t jadeink_cy_tab_size;
extern "C" JADEINK_HIDDEN const std::byte jadeink_cy_tab_keys_bytes[];
extern "C" JADEINK_HIDDEN const std::uint64_t jadeink_cy_tab_keys_size;
extern "C" JADEINK_HIDDEN const std::byte jadeink_cy_tab_index_bytes[];
extern "C" JADEINK_HIDDEN const std::uint64_t jadeink_cy_tab_index_size;
extern "C" JADEINK_HIDDEN const std::byte jadeink_cy_tab_taiwan_bytes[];
extern "C" JADEINK_HIDDEN const std::uint64_t jadeink_cy_tab_taiwan_size;
extern "C" JADEINK_HIDDEN const std::byte jadeink_cy_tab_hongkong_bytes[];
extern "C" JADEINK_HIDDEN const std::uint64_t jadeink_cy_tab_hongkong_size;
#undef JADEINK_HIDDEN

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
