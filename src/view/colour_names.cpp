// The colour names as data, one per bead tile.
#include "view/colour_names.h"

#include <array>

namespace jadeink::view {
namespace {

// Tile k's name at k - 1: #FF0000, #FFFF00, #00FF18, #FF7B00, #0094FF, #0018FF, #7B00FF, and
// the three tiles never dealt, #FF00BD, #CE00FF, #00FFD6.
constexpr std::array<const char*, 10> Names{
    "红色", "黄色", "绿色", "橙色", "天蓝色", "蓝色", "紫色", "粉红色", "亮紫色", "青绿色",
};

}  // namespace

QString ColourName(engine::ColourIndex colour) {
  if (colour < 1 || colour > static_cast<int>(Names.size())) return {};
  return QString::fromUtf8(Names[static_cast<std::size_t>(colour - 1)]);
}

}  // namespace jadeink::view
