// The keyboard's cursor on the board: the cell that the arrow keys move and Space or Enter acts on.
#pragma once

#include <QRect>

#include "engine/types.h"

class QPainter;

namespace jadeink::view {

// Starts on the centre cell and never leaves the board. It is shown only while the keyboard
// plays: the arrow keys show it, the pointer moving over the board hides it again.
class KeyboardCursor {
 public:
  engine::CellIndex Cell() const { return engine::CellOf(row_, column_); }
  int Row() const { return row_; }
  int Column() const { return column_; }
  bool Visible() const { return visible_; }
  // The cell's square in board pixels.
  QRect Square() const;

  // By whole cells, stopping at the board's edges.
  void Move(int rows, int columns);
  void MoveTo(engine::CellIndex cell);
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  int row_ = engine::BoardSide / 2;
  int column_ = engine::BoardSide / 2;
  bool visible_ = false;
};

// A dark ring with a white one inside it along the cell's edge, clear on every tile and lit tile.
void DrawCursorOutline(QPainter& painter, const QRect& square);

}  // namespace jadeink::view
