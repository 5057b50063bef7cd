// FindAsset over the assets the build embeds (see embedded_cy_tab.cpp).
#include "assets/assets.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "assets/embedded.h"

namespace jadeink::assets {
namespace {

// Pairs a lookup name with a function that gives the asset's bytes, so the bytes are fetched only
// for the entry whose name matches.
struct NamedAsset {
  std::string_view name;
  std::span<const std::byte> (*bytes)();
};

constexpr std::array<NamedAsset, 1> Assets{{
    {"cy_tab", &CyTabBytes},
}};

// ranges::equal also requires equal lengths, so "cy_ta" never matches "cy_tab"; the cast to
// unsigned char keeps tolower defined for bytes above 0x7F.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const std::byte> FindAsset(std::string_view name) {
  for (const NamedAsset& asset : Assets)
    if (EqualIgnoringCase(asset.name, name)) return asset.bytes();
  return {};
}

}  // namespace jadeink::assets
