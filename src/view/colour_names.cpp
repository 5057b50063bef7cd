// The colour names as data, one per bead tile.
#include "view/colour_names.h"

#include <QCoreApplication>
#include <array>

namespace jadeink::view {
namespace {

// Tile k's name at k - 1: #FF0000, #FFFF00, #00FF18, #FF7B00, #0094FF, #0018FF, #7B00FF, and
// the three tiles never dealt, #FF00BD, #CE00FF, #00FFD6.
constexpr std::array<const char*, 10> Names{
    QT_TRANSLATE_NOOP("ColourNames", "红色"),   QT_TRANSLATE_NOOP("ColourNames", "黄色"),
    QT_TRANSLATE_NOOP("ColourNames", "绿色"),   QT_TRANSLATE_NOOP("ColourNames", "橙色"),
    QT_TRANSLATE_NOOP("ColourNames", "天蓝色"), QT_TRANSLATE_NOOP("ColourNames", "蓝色"),
    QT_TRANSLATE_NOOP("ColourNames", "紫色"),   QT_TRANSLATE_NOOP("ColourNames", "粉红色"),
    QT_TRANSLATE_NOOP("ColourNames", "亮紫色"), QT_TRANSLATE_NOOP("ColourNames", "青绿色"),
};

}  // namespace

QString ColourName(engine::ColourIndex colour) {
  if (colour < 1 || colour > static_cast<int>(Names.size())) return {};
  return QCoreApplication::translate("ColourNames", Names[static_cast<std::size_t>(colour - 1)]);
}

}  // namespace jadeink::view
