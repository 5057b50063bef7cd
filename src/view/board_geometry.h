// The board in pixels: where each cell lies, and the cell under a point.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

#include "engine/types.h"

namespace jadeink::view {

inline constexpr int CellPixels = 36;
inline constexpr int BoardPixels = engine::BoardSide * CellPixels;

// The cell under a board pixel (row = y div 36, column = x div 36), or nothing for a point
// outside 0..323 either way.
inline std::optional<engine::CellIndex> CellAt(QPoint point) {
  if (point.x() < 0 || point.x() >= BoardPixels || point.y() < 0 || point.y() >= BoardPixels)
    return std::nullopt;
  return engine::CellOf(point.y() / CellPixels, point.x() / CellPixels);
}

inline QPoint CellOrigin(int row, int column) { return {CellPixels * column, CellPixels * row}; }
inline QRect CellSquare(int row, int column) {
  return {CellOrigin(row, column), QSize(CellPixels, CellPixels)};
}
inline QRect CellSquare(engine::CellIndex cell) {
  return CellSquare(engine::RowOf(cell), engine::ColumnOf(cell));
}

}  // namespace jadeink::view
