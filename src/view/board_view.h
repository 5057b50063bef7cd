// The board surface pb: the board it is shown, the frames of the animations, and the player's
// pointer and keys turned into requests.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/game_state.h"
#include "engine/types.h"
#include "view/bead_images.h"
#include "view/idiom_writing.h"
#include "view/keyboard_cursor.h"

namespace jadeink::view {

using engine::CharCode;
using engine::ColourIndex;

// A bead that an appear or vanish animation draws, composed once for all its frames.
struct AnimatedCell {
  int Row = 0;
  int Column = 0;
  QImage Bead;
};

// The view paints the board it is shown (Shown()), never the game itself: while a turn plays back,
// the board on screen is part-way between the state before the turn and after it. It owns no rule
// and calls no engine operation; what the player does comes out as signals, which the board's
// controller turns into operations.
//
// Everything is drawn into a retained image of the board and shown at once with a synchronous
// repaint() of the changed area. A paint event of the window system's that covers the whole board
// redraws that image from the shown board first; any other paint event only shows it. The keyboard
// cursor's outline is drawn over it.
//
// An arrow key moves the cursor and is a movement there (CellHovered); Space or Enter is a press
// and a release there (KeyPressedAt); Esc puts back a bead the keyboard picked up. While Busy (a
// turn is playing back), presses, releases and keys wait and are handled once it has played, in
// order; pointer movements are dropped.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  BoardView(const BeadImages& images, QWidget* parent = nullptr);

  const QImage& Surface() const { return surface_; }
  const engine::Board& Shown() const { return shown_; }
  engine::CellIndex SelectedCell() const { return selected_; }
  // The bead the keyboard picked up, which shows lit until it moves or is put back; -1: none.
  engine::CellIndex PickedCell() const { return picked_; }
  const KeyboardCursor& Cursor() const { return cursor_; }

  // The board to show, drawn at once.
  void ShowBoard(const engine::Board& board);
  // The selected bead, lit at the next full repaint; nothing is drawn now (the preview lights it).
  void SetSelectedCell(engine::CellIndex cell) { selected_ = cell; }
  // The bead the keyboard picked up shows lit (-1: the mark goes, and the bead shows plain).
  void ShowPicked(engine::CellIndex cell);
  // Takes off the preview shown and lights this one (no path: lights nothing).
  void ShowPreview(const engine::Path& path);
  const engine::Path& Preview() const { return preview_; }
  // Forgets the preview without drawing: the cells it lit are redrawn by what comes next.
  void DropPreview() { preview_ = engine::Path(); }

  // Draws all 81 cells from the shown board and lights the selected bead; no path preview.
  void RepaintBoard();
  void DrawCell(int row, int column);
  void DrawCellLit(int row, int column);
  // Writes the bead's character with its top-left at origin + (8, 8), without a background.
  void DrawBeadChar(QPainter& painter, QPoint origin, const engine::Bead& bead) const;
  // The bead's character as the board writes it: the table's simplified one until WriteIn.
  QString BeadText(const engine::Bead& bead) const;
  // From now on the beads are written as `writing` (which must outlive the board) writes them, in
  // the board font of the moment (it follows the script); the board is repainted at once.
  void WriteIn(const IdiomWriting& writing);
  // Every cell of the path in order, lit or plain, as the shown board holds it.
  void DrawPath(const engine::Path& path, bool lit);

  // The frames the turn's playback draws, each shown at once.
  std::vector<AnimatedCell> ComposeCells(const engine::CellBeads& beads) const;
  // Frame 0 to 18 of these beads growing (appear) or shrinking (vanish) on their cells.
  void DrawCellsFrame(const std::vector<AnimatedCell>& cells, int frame, engine::AnimateMode mode);
  // The bead `offset` pixels (0, 9, 18 or 27) on its way from one cell to its neighbour.
  void DrawStepFrame(const engine::Bead& bead, engine::CellIndex from, engine::CellIndex to, int offset);
  // The step's end: the bead stands in `to`, `from` is empty, on screen and in the shown board.
  void LandStep(const engine::Bead& bead, engine::CellIndex from, engine::CellIndex to);
  // The shown board takes these beads, or loses them, without drawing (the frames drew them).
  void PlaceBeads(const engine::CellBeads& beads);
  void RemoveBeads(const engine::CellBeads& beads);

  // A turn plays back: input waits until SetBusy(false), then runs in the order it came.
  void SetBusy(bool busy);
  bool Busy() const { return busy_; }
  // Runs the request now, or once the turn playing back has played.
  void WhenIdle(std::function<void()> request);

  // The player's pointer, in board pixels; points outside 0..323 are ignored by all of them.
  void PressAt(QPoint point);
  void MoveOver(QPoint point);
  void ReleaseAt(QPoint point);
  // A wheel turn: a press and a release at that point (the main window converts it to board pixels).
  void WheelAt(QPoint pointInBoard);

 signals:
  void CellPressed(engine::CellIndex cell);
  void CellHovered(engine::CellIndex cell);
  void CellReleased(engine::CellIndex cell);
  // Space or Enter on the cursor's cell.
  void KeyPressedAt(engine::CellIndex cell);
  // Esc while the keyboard holds a bead.
  void PutBackAsked();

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
  void PaintBead(QPainter& painter, QPoint origin, const engine::Bead& bead) const;
  QImage ComposeBead(const engine::Bead& bead) const;
  void UseBoardFont(QPainter& painter) const;
  void Present(const QRegion& region);
  void MoveCursor(int rows, int columns);
  void PressAtCursor();
  void ShowCursor(bool visible);

  const BeadImages& images_;
  const IdiomWriting* writing_ = nullptr;
  QFont font_;
  int fontAscent_ = 0;
  QImage surface_;
  QImage stepImage_;
  engine::Board shown_;
  engine::CellIndex selected_ = -1;
  engine::CellIndex picked_ = -1;
  engine::Path preview_;
  KeyboardCursor cursor_;
  std::optional<QPoint> lastPointer_;
  bool busy_ = false;
  std::vector<std::function<void()>> waiting_;
  bool presenting_ = false;  // a repaint of our own is on its way: the image is already drawn
};

}  // namespace jadeink::view
