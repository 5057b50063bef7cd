// The keyboard cursor's moves and its outline.
#include "view/keyboard_cursor.h"

#include <QPainter>
#include <algorithm>

#include "view/board_geometry.h"

namespace jadeink::view {
namespace {

// The black ring is two pixels wide and the white one one pixel inside it, so the outline reaches
// three pixels in from the cell's edge.
constexpr int DarkRing = 2;
constexpr int LightRing = 1;

// A move past an edge stops on the edge line instead of wrapping.
int OnBoard(int line) { return std::clamp(line, 0, engine::BoardSide - 1); }

// The four edges of a ring of the given width just inside the square.
void FillRing(QPainter& painter, const QRect& square, int width, const QColor& colour) {
  painter.fillRect(QRect(square.left(), square.top(), square.width(), width), colour);
  // QRect's bottom() is its last pixel row, so bottom() - width + 1 lays the strip's last row on
  // it; right() works the same for the right strip.
  painter.fillRect(QRect(square.left(), square.bottom() - width + 1, square.width(), width), colour);
  painter.fillRect(QRect(square.left(), square.top(), width, square.height()), colour);
  painter.fillRect(QRect(square.right() - width + 1, square.top(), width, square.height()), colour);
}

}  // namespace

QRect KeyboardCursor::Square() const { return CellSquare(row_, column_); }

void KeyboardCursor::Move(int rows, int columns) {
  // Each axis is clamped on its own: from row 0, Move(-1, 1) keeps row 0 but still moves one
  // column.
  row_ = OnBoard(row_ + rows);
  column_ = OnBoard(column_ + columns);
}

void KeyboardCursor::MoveTo(engine::CellIndex cell) {
  row_ = engine::RowOf(cell);
  column_ = engine::ColumnOf(cell);
}

void DrawCursorOutline(QPainter& painter, const QRect& square) {
  FillRing(painter, square, DarkRing, Qt::black);
  // Inset by the dark ring's width, the white ring touches it without overlap.
  FillRing(painter, square.adjusted(DarkRing, DarkRing, -DarkRing, -DarkRing), LightRing, Qt::white);
}

}  // namespace jadeink::view
