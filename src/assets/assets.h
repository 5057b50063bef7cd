// Data assets built into the executable, found by name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace jadeink::assets {

// The bytes of the asset with this name (case ignored: "cy_tab" and "CY_TAB" are the same);
// an empty span when there is none.
std::span<const std::byte> FindAsset(std::string_view name);

}  // namespace jadeink::assets
