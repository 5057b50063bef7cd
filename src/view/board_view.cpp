// Board drawing, the appear/vanish/move animations and the pointer handlers of the board.
#include "view/board_view.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cassert>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/operations.h"
#include "view/board_accessible.h"
#include "view/board_geometry.h"
#include "view/gbk_text.h"
#include "view/tile_painter.h"
#include "widgets/fonts.h"

namespace jadeink::view {
namespace {

constexpr int TextOffset = 8;
constexpr int CellFrames = 19;
constexpr int CellFramePause = 20;
constexpr int StepOffsets[] = {0, 9, 18, 27};
constexpr int StepFramePause = 10;

// Floors, so that a point just left of or above the board stays off it.
QPoint PixelOf(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())),
          static_cast<int>(std::floor(event.position().y()))};
}

void SleepWithoutEvents(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Copies an area of an image onto the same logical area of the painter's surface, device pixel
// for device pixel when both have the image's ratio.
void CopyArea(QPainter& painter, const QImage& image, const QRect& area) {
  const qreal ratio = image.devicePixelRatio();
  painter.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

// The frame's square inside a tile: growing from nothing about the centre, or shrinking to it.
QRect FrameSquare(int frame, engine::AnimateMode mode) {
  if (mode == engine::AnimateMode::Appear) return QRect(18 - frame, 18 - frame, 2 * frame, 2 * frame);
  return QRect(frame, frame, 36 - 2 * frame, 36 - 2 * frame);
}

}  // namespace

BoardView::BoardView(engine::Game& game, const BeadImages& images, QWidget* parent)
    : QWidget(parent),
      game_(game),
      images_(images),
      font_(widgets::BoardFont()),
      fontAscent_(QFontMetrics(font_).ascent()),
      surface_(BlankImage(BoardPixels, BoardPixels, images.Ratio())),
      stepImage_(BlankImage(BoardPixels, BoardPixels, images.Ratio())),
      pause_(SleepWithoutEvents) {
  setFixedSize(BoardPixels, BoardPixels);
  setFont(font_);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  InstallBoardAccessibility();
  QPainter painter(&surface_);
  for (int row = 0; row < engine::BoardSide; ++row) {
    for (int column = 0; column < engine::BoardSide; ++column)
      painter.drawImage(CellOrigin(row, column), images_.Tile(0));
  }
}

void BoardView::SetPause(Pause pause) { pause_ = std::move(pause); }

void BoardView::UseBoardFont(QPainter& painter) const {
  painter.setFont(font_);
  painter.setBackgroundMode(Qt::TransparentMode);
}

void BoardView::Present(const QRegion& region) {
  if (region.isEmpty()) return;
  presenting_ = true;
  repaint(region);
  presenting_ = false;
}

void BoardView::DrawBeadChar(QPainter& painter, QPoint origin, CharCode code, ColourIndex colour) const {
  painter.setPen(colour >= 8 ? QColor(Qt::red) : images_.TextColour(colour));
  painter.drawText(origin + QPoint(TextOffset, TextOffset + fontAscent_), CharText(code));
}

void BoardView::PaintBead(QPainter& painter, QPoint origin, CharCode code, ColourIndex colour) const {
  painter.drawImage(origin, images_.Tile(colour));
  DrawBeadChar(painter, origin, code, colour);
}

QRect BoardView::PaintCell(QPainter& painter, int row, int column) {
  const auto cell = static_cast<std::size_t>(engine::CellOf(row, column));
  const CharCode code = game_.State.Board.Chars[cell];
  if (code == 0) {
    painter.drawImage(CellOrigin(row, column), images_.Tile(0));
  } else {
    PaintBead(painter, CellOrigin(row, column), code, game_.State.Board.Colours[cell]);
  }
  return CellSquare(row, column);
}

QRect BoardView::PaintCellLit(QPainter& painter, int row, int column) {
  const auto cell = static_cast<std::size_t>(engine::CellOf(row, column));
  const CharCode code = game_.State.Board.Chars[cell];
  const ColourIndex colour = game_.State.Board.Colours[cell];
  painter.drawImage(CellOrigin(row, column), images_.LitTile(colour));
  if (code != 0) DrawBeadChar(painter, CellOrigin(row, column), code, colour);
  return CellSquare(row, column);
}

void BoardView::DrawCell(int row, int column) {
  QPainter painter(&surface_);
  UseBoardFont(painter);
  const QRect changed = PaintCell(painter, row, column);
  painter.end();
  Present(changed);
}

void BoardView::DrawCellLit(int row, int column) {
  QPainter painter(&surface_);
  UseBoardFont(painter);
  const QRect changed = PaintCellLit(painter, row, column);
  painter.end();
  Present(changed);
}

void BoardView::PaintBoard(QPainter& painter) {
  UseBoardFont(painter);
  for (int row = 0; row < engine::BoardSide; ++row) {
    for (int column = 0; column < engine::BoardSide; ++column) {
      PaintCell(painter, row, column);
      if (engine::CellOf(row, column) == game_.State.SelectedCell) PaintCellLit(painter, row, column);
    }
  }
}

void BoardView::RepaintBoard() {
  QPainter painter(&surface_);
  PaintBoard(painter);
  painter.end();
  Present(rect());
}

void BoardView::DrawPath(const engine::Path& path, bool lit) {
  QPainter painter(&surface_);
  UseBoardFont(painter);
  QRegion changed;
  for (const engine::CellIndex cell : path) {
    const int row = engine::RowOf(cell);
    const int column = engine::ColumnOf(cell);
    changed += lit ? PaintCellLit(painter, row, column) : PaintCell(painter, row, column);
  }
  painter.end();
  Present(changed);
}

QImage BoardView::ComposeBead(CharCode code, ColourIndex colour) const {
  QImage bead = BlankImage(CellPixels, CellPixels, images_.Ratio());
  QPainter painter(&bead);
  UseBoardFont(painter);
  PaintBead(painter, QPoint(0, 0), code, colour);
  return bead;
}

void BoardView::AnimateCells(const engine::CellBeads& beads, engine::AnimateMode mode) {
  // A cell's bead composition is the same in every frame, so it is made once, up front; each
  // frame then puts the empty tile and the bead scaled into the frame's square.
  struct Marked {
    int row;
    int column;
    QImage bead;
  };
  std::vector<Marked> marked;
  QRegion changed;
  for (const engine::CellBead& placed : beads) {
    const int row = engine::RowOf(placed.Cell);
    const int column = engine::ColumnOf(placed.Cell);
    marked.push_back({row, column, ComposeBead(placed.Bead.Char, placed.Bead.Colour)});
    changed += CellSquare(row, column);
  }
  for (int frame = 0; frame < CellFrames; ++frame) {
    const QRect square = FrameSquare(frame, mode);
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Marked& cell : marked) {
      const QPoint origin = CellOrigin(cell.row, cell.column);
      painter.drawImage(origin, images_.Tile(0));
      if (!square.isEmpty()) painter.drawImage(square.translated(origin), cell.bead);
    }
    painter.end();
    Present(changed);
    pause_(CellFramePause);
  }
}

void BoardView::AnimateMove(const engine::Bead& bead, const engine::Path& path) {
  assert(path.Size() >= 2);
  for (int step = 1; step < path.Size(); ++step) {
    const engine::CellIndex from = path[step - 1];
    const engine::CellIndex to = path[step];
    AnimateStep(bead.Char, bead.Colour, engine::RowOf(from), engine::ColumnOf(from), engine::RowOf(to),
                engine::ColumnOf(to));
  }
}

void BoardView::AnimateStep(CharCode code, ColourIndex colour, int fromRow, int fromColumn, int toRow,
                            int toColumn) {
  const QRect from = CellSquare(fromRow, fromColumn);
  const QRect to = CellSquare(toRow, toColumn);
  const QPoint direction(toColumn - fromColumn, toRow - fromRow);
  QPainter stepPainter(&stepImage_);
  UseBoardFont(stepPainter);
  for (const int offset : StepOffsets) {
    stepPainter.drawImage(from.topLeft(), images_.Tile(0));
    stepPainter.drawImage(to.topLeft(), images_.Tile(0));
    PaintBead(stepPainter, from.topLeft() + direction * offset, code, colour);
    {
      QPainter boardPainter(&surface_);
      CopyArea(boardPainter, stepImage_, from);
      CopyArea(boardPainter, stepImage_, to);
    }
    Present(QRegion(from) + to);
    pause_(StepFramePause);
  }
  stepPainter.end();
  QPainter boardPainter(&surface_);
  UseBoardFont(boardPainter);
  boardPainter.drawImage(from.topLeft(), images_.Tile(0));
  PaintBead(boardPainter, to.topLeft(), code, colour);
  boardPainter.end();
  Present(QRegion(from) + to);
}

// A press draws nothing: the selected bead shows lit as the first cell of a preview. The pointer
// takes over from the keyboard: a bead the keys picked up loses its mark.
void BoardView::pbMouseDown(QPoint point) {
  const auto cell = CellAt(point);
  if (!cell) return;
  if (keyboardPicked_ && game_.State.SelectedCell >= 0)
    DrawCell(engine::RowOf(game_.State.SelectedCell), engine::ColumnOf(game_.State.SelectedCell));
  keyboardPicked_ = false;
  engine::PickUp(game_, *cell);
}

void BoardView::pbMouseMove(QPoint point) {
  if (const auto cell = CellAt(point)) PreviewOver(*cell);
}

// The move's animation draws it, through the AnimateMove hook.
void BoardView::pbMouseUp(QPoint point) {
  if (const auto cell = CellAt(point)) engine::CompleteMoveTo(game_, *cell);
}

void BoardView::PreviewOver(engine::CellIndex cell) {
  const engine::Path shown = game_.State.MovePath;
  const std::optional<engine::Path> lit = engine::PreviewPath(game_, cell);
  if (!lit) return;  // already shown: no flicker
  DrawPath(shown, false);
  DrawPath(*lit, true);
  RelightKeyboardPick();
}

void BoardView::RelightKeyboardPick() {
  const engine::CellIndex picked = game_.State.SelectedCell;
  if (!keyboardPicked_ || picked < 0 || game_.State.Board.IsEmpty(picked)) return;
  DrawCellLit(engine::RowOf(picked), engine::ColumnOf(picked));
}

void BoardView::FormMouseWheel(QPoint pointInBoard) {
  pbMouseDown(pointInBoard);
  pbMouseUp(pointInBoard);
}

// A partial paint event of the window system's shows the retained image only: redrawing part of
// the board from the state would leave half a path preview on the screen.
void BoardView::paintEvent(QPaintEvent* event) {
  if (!presenting_ && event->rect().contains(rect())) {
    QPainter boardPainter(&surface_);
    PaintBoard(boardPainter);
  }
  QPainter painter(this);
  CopyArea(painter, surface_, event->rect());
  if (cursor_.Visible() && event->rect().intersects(cursor_.Square()))
    DrawCursorOutline(painter, cursor_.Square());
}

void BoardView::mousePressEvent(QMouseEvent* event) { pbMouseDown(PixelOf(*event)); }

// The cursor follows the pointer unseen, so that the keyboard goes on from where the pointer was.
// The window system repeats the pointer's last position now and then (as windows appear or take
// the focus); while the keyboard plays, such a repeat is no movement of the player's.
void BoardView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = PixelOf(*event);
  const bool moved = point != lastPointer_;
  lastPointer_ = point;
  if (!moved && cursor_.Visible()) return;
  if (const auto cell = CellAt(point)) {
    ShowCursor(false);
    cursor_.MoveTo(*cell);
  }
  pbMouseMove(point);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) { pbMouseUp(PixelOf(*event)); }

// Other keys go on to the window: the menu's accelerators and F2 keep working.
void BoardView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return MoveCursor(0, -1);
    case Qt::Key_Right:
      return MoveCursor(0, 1);
    case Qt::Key_Up:
      return MoveCursor(-1, 0);
    case Qt::Key_Down:
      return MoveCursor(1, 0);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return PressAtCursor();
    case Qt::Key_Escape:
      if (keyboardPicked_ && game_.State.SelectedCell >= 0) return PutBack();
      return QWidget::keyPressEvent(event);
    default:
      QWidget::keyPressEvent(event);
  }
}

// The outline marks where the keys act, so it goes when the keys go elsewhere (the target list,
// another window); coming back by Tab shows it again.
void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) ShowCursor(true);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  ShowCursor(false);
}

void BoardView::ShowCursor(bool visible) {
  if (cursor_.Visible() == visible) return;
  cursor_.SetVisible(visible);
  repaint(cursor_.Square());
}

void BoardView::MoveCursor(int rows, int columns) {
  const QRect before = cursor_.Square();
  cursor_.Move(rows, columns);
  cursor_.SetVisible(true);
  repaint(QRegion(before) + cursor_.Square());
  PreviewOver(cursor_.Cell());
  NotifyCursorMoved(*this);
}

// The movement first, so that the preview is the one that leads to the cursor's cell even when
// the pointer or a bonus changed things since the cursor last moved.
void BoardView::PressAtCursor() {
  ShowCursor(true);
  const engine::CellIndex cell = cursor_.Cell();
  if (game_.State.Board.IsEmpty(cell)) {
    MoveToCursor(cell);
  } else if (keyboardPicked_ && cell == game_.State.SelectedCell) {
    PutBack();
  } else {
    PickUpAtCursor(cell);
  }
  NotifyCursorMoved(*this);
}

// The bead picked up before, if any, goes plain; this one shows lit.
void BoardView::PickUpAtCursor(engine::CellIndex cell) {
  const engine::CellIndex before = game_.State.SelectedCell;
  PreviewOver(cell);
  if (before >= 0) DrawCell(engine::RowOf(before), engine::ColumnOf(before));
  engine::PickUp(game_, cell);
  keyboardPicked_ = true;
  RelightKeyboardPick();
}

void BoardView::MoveToCursor(engine::CellIndex cell) {
  PreviewOver(cell);
  const engine::CellIndex picked = game_.State.SelectedCell;
  engine::CompleteMoveTo(game_, cell);
  if (game_.State.SelectedCell == -1) {
    keyboardPicked_ = false;
  } else if (picked >= 0 && !game_.State.Board.IsEmpty(picked)) {
    emit HintNote(tr("走不通"));
  }
}

void BoardView::PutBack() {
  const engine::CellIndex picked = game_.State.SelectedCell;
  const engine::Path shown = game_.State.MovePath;
  engine::PutBack(game_);
  keyboardPicked_ = false;
  DrawPath(shown, false);
  DrawCell(engine::RowOf(picked), engine::ColumnOf(picked));
}

}  // namespace jadeink::view
