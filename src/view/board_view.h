// The board surface pb: cells drawn from the game state, the animations and the pointer handlers.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/types.h"
#include "view/bead_images.h"
#include "view/keyboard_cursor.h"

namespace jadeink::view {

using engine::CharCode;
using engine::ColourIndex;

// Everything is drawn into a retained image of the board and shown at once with a synchronous
// repaint() of the changed area, so each animation frame is on screen before its pause. A paint
// event of the window system's that covers the whole board redraws that image from the state
// first (pbPaint is RepaintBoard); any other paint event only shows it. The keyboard cursor's
// outline is drawn over it. Animations block the thread and never run the event loop: pointer
// events, keys and timer ticks that arrive meanwhile are handled after they return.
//
// The pointer handlers only map their point to a cell and hand it to the engine's move operations
// (PickUp, PreviewPath, CompleteMoveTo); the keyboard hands over the cursor's cell to the same
// ones: an arrow key moves the cursor and is a movement there (the path preview); Space or Enter
// is a press and a release there (select, or complete the previewed move). A bead the keyboard
// picks up shows lit until it moves or is put back (Space on it again, or Esc); a move it cannot
// make is told on the hint line.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  using Pause = std::function<void(int milliseconds)>;

  BoardView(engine::Game& game, const BeadImages& images, QWidget* parent = nullptr);

  // The pause between animation frames; a real sleep unless replaced (tests count the calls).
  void SetPause(Pause pause);
  const QImage& Surface() const { return surface_; }
  const engine::GameState& State() const { return game_.State; }
  const KeyboardCursor& Cursor() const { return cursor_; }

  // Draws all 81 cells from the Board and lights the selected bead; no path preview.
  void RepaintBoard();
  void DrawCell(int row, int column);
  void DrawCellLit(int row, int column);
  // Writes the character with its top-left at origin + (8, 8), without a background.
  void DrawBeadChar(QPainter& painter, QPoint origin, CharCode code, ColourIndex colour) const;
  // Every cell of the path in order, lit or plain, as the Board holds it; no path draws nothing.
  void DrawPath(const engine::Path& path, bool lit);

  // 19 frames, 20 ms apart, of these beads growing or shrinking on their cells; drawn from the
  // beads given, whatever the Board holds meanwhile.
  void AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode);
  // The bead, step by step from the path's first cell to its last.
  void AnimateMove(const engine::Bead& bead, const engine::Path& path);
  // Four frames of 9 pixels, 10 ms apart, then the bead stands in the `to` cell.
  void AnimateStep(CharCode code, ColourIndex colour, int fromRow, int fromColumn, int toRow, int toColumn);

  // Points are board pixels; points outside 0..323 are ignored by all of them.
  void pbMouseDown(QPoint point);
  void pbMouseMove(QPoint point);
  void pbMouseUp(QPoint point);
  // A wheel turn: a press and a release at that point (the main window converts it to board pixels).
  void FormMouseWheel(QPoint pointInBoard);

 signals:
  // A short note for the hint line, such as why the keyboard's move did not happen.
  void HintNote(const QString& note);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PaintBoard(QPainter& painter);
  QRect PaintCell(QPainter& painter, int row, int column);
  QRect PaintCellLit(QPainter& painter, int row, int column);
  void PaintBead(QPainter& painter, QPoint origin, CharCode code, ColourIndex colour) const;
  QImage ComposeBead(CharCode code, ColourIndex colour) const;
  void UseBoardFont(QPainter& painter) const;
  void Present(const QRegion& region);
  // The path preview for a movement over the cell: the old preview drawn plain, the new one lit.
  void PreviewOver(engine::CellIndex cell);
  void MoveCursor(int rows, int columns);
  void PressAtCursor();
  void PickUpAtCursor(engine::CellIndex cell);
  void MoveToCursor(engine::CellIndex cell);
  void PutBack();
  // The bead the keyboard picked up, lit again after a preview drew its cell plain.
  void RelightKeyboardPick();
  void ShowCursor(bool visible);

  engine::Game& game_;
  const BeadImages& images_;
  QFont font_;
  int fontAscent_ = 0;
  QImage surface_;
  QImage stepImage_;
  KeyboardCursor cursor_;
  std::optional<QPoint> lastPointer_;
  bool keyboardPicked_ = false;  // the selection was made by Space or Enter
  Pause pause_;
  bool presenting_ = false;  // a repaint of our own is on its way: the image is already drawn
};

}  // namespace jadeink::view
