// The raw bytes of each embedded asset. FindAsset is the public way to the assets, LoadBuiltinTable
// to the table's prebuilt keys and index.
#pragma once

#include <cstddef>
#include <span>

namespace jadeink::assets {

std::span<const std::byte> CyTabBytes();
std::span<const std::byte> CyTabKeyBytes();    // one IdiomKey per record of cy_tab
std::span<const std::byte> CyTabIndexBytes();  // the KeySlots of its KeyIndex
// Its records' texts in each region's traditional script (dictionary::RegionalTexts).
std::span<const std::byte> CyTabTaiwanBytes();
std::span<const std::byte> CyTabHongKongBytes();

}  // namespace jadeink::assets
