// The raw bytes of each embedded asset; FindAsset is the public way to them.
#pragma once

#include <cstddef>
#include <span>

namespace jadeink::assets {

std::span<const std::byte> CyTabBytes();

}  // namespace jadeink::assets
