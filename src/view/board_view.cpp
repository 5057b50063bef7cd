// Board drawing from the shown board, the animations' frames, and the pointer and keys as requests.
#include "view/board_view.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cassert>
#include <cmath>
#include <utility>

#include "view/board_accessible.h"
#include "view/board_geometry.h"
#include "view/gbk_text.h"
#include "view/tile_painter.h"
#include "widgets/fonts.h"

namespace jadeink::view {
namespace {

constexpr int TextOffset = 8;

// Floors, so that a point just left of or above the board stays off it.
QPoint PixelOf(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())),
          static_cast<int>(std::floor(event.position().y()))};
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

QRect SquareOf(engine::CellIndex cell) { return CellSquare(engine::RowOf(cell), engine::ColumnOf(cell)); }

}  // namespace

BoardView::BoardView(const BeadImages& images, QWidget* parent)
    : QWidget(parent),
      images_(images),
      font_(widgets::BoardFont()),
      fontAscent_(QFontMetrics(font_).ascent()),
      surface_(BlankImage(BoardPixels, BoardPixels, images.Ratio())),
      stepImage_(BlankImage(BoardPixels, BoardPixels, images.Ratio())) {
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

void BoardView::DrawBeadChar(QPainter& painter, QPoint origin, const engine::Bead& bead) const {
  painter.setPen(bead.Colour >= 8 ? QColor(Qt::red) : images_.TextColour(bead.Colour));
  painter.drawText(origin + QPoint(TextOffset, TextOffset + fontAscent_), BeadText(bead));
}

QString BoardView::BeadText(const engine::Bead& bead) const {
  return writing_ ? writing_->BeadText(bead) : CharText(bead.Char);
}

void BoardView::WriteIn(const IdiomWriting& writing) {
  writing_ = &writing;
  font_ = widgets::BoardFont();
  fontAscent_ = QFontMetrics(font_).ascent();
  setFont(font_);
  RepaintBoard();
}

void BoardView::PaintBead(QPainter& painter, QPoint origin, const engine::Bead& bead) const {
  painter.drawImage(origin, images_.Tile(bead.Colour));
  DrawBeadChar(painter, origin, bead);
}

QRect BoardView::PaintCell(QPainter& painter, int row, int column) {
  const engine::Bead bead = shown_.At(engine::CellOf(row, column));
  if (bead.Char == 0) {
    painter.drawImage(CellOrigin(row, column), images_.Tile(0));
  } else {
    PaintBead(painter, CellOrigin(row, column), bead);
  }
  return CellSquare(row, column);
}

QRect BoardView::PaintCellLit(QPainter& painter, int row, int column) {
  const engine::Bead bead = shown_.At(engine::CellOf(row, column));
  painter.drawImage(CellOrigin(row, column), images_.LitTile(bead.Colour));
  if (bead.Char != 0) DrawBeadChar(painter, CellOrigin(row, column), bead);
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
      const engine::CellIndex cell = engine::CellOf(row, column);
      PaintCell(painter, row, column);
      if (cell == selected_ || cell == picked_) PaintCellLit(painter, row, column);
    }
  }
}

void BoardView::RepaintBoard() {
  QPainter painter(&surface_);
  PaintBoard(painter);
  painter.end();
  Present(rect());
}

void BoardView::ShowBoard(const engine::Board& board) {
  shown_ = board;
  RepaintBoard();
}

void BoardView::ShowPicked(engine::CellIndex cell) {
  const engine::CellIndex before = picked_;
  picked_ = cell;
  if (before >= 0 && before != cell) DrawCell(engine::RowOf(before), engine::ColumnOf(before));
  if (cell >= 0 && !shown_.IsEmpty(cell)) DrawCellLit(engine::RowOf(cell), engine::ColumnOf(cell));
}

// The picked bead stays lit while a preview elsewhere draws its cell plain.
void BoardView::ShowPreview(const engine::Path& path) {
  const engine::Path before = std::exchange(preview_, path);
  DrawPath(before, false);
  DrawPath(path, true);
  if (picked_ >= 0 && !shown_.IsEmpty(picked_))
    DrawCellLit(engine::RowOf(picked_), engine::ColumnOf(picked_));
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

QImage BoardView::ComposeBead(const engine::Bead& bead) const {
  QImage image = BlankImage(CellPixels, CellPixels, images_.Ratio());
  QPainter painter(&image);
  UseBoardFont(painter);
  PaintBead(painter, QPoint(0, 0), bead);
  return image;
}

// A cell's bead composition is the same in every frame, so it is made once, before the first.
std::vector<AnimatedCell> BoardView::ComposeCells(const engine::CellBeads& beads) const {
  std::vector<AnimatedCell> cells;
  for (const engine::CellBead& placed : beads)
    cells.push_back({engine::RowOf(placed.Cell), engine::ColumnOf(placed.Cell), ComposeBead(placed.Bead)});
  return cells;
}

// Each frame puts the empty tile and the bead scaled into the frame's square.
void BoardView::DrawCellsFrame(const std::vector<AnimatedCell>& cells, int frame, engine::AnimateMode mode) {
  const QRect square = FrameSquare(frame, mode);
  QRegion changed;
  QPainter painter(&surface_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const AnimatedCell& cell : cells) {
    const QPoint origin = CellOrigin(cell.Row, cell.Column);
    painter.drawImage(origin, images_.Tile(0));
    if (!square.isEmpty()) painter.drawImage(square.translated(origin), cell.Bead);
    changed += CellSquare(cell.Row, cell.Column);
  }
  painter.end();
  Present(changed);
}

void BoardView::DrawStepFrame(const engine::Bead& bead, engine::CellIndex from, engine::CellIndex to,
                              int offset) {
  const QRect fromSquare = SquareOf(from);
  const QRect toSquare = SquareOf(to);
  const QPoint direction(engine::ColumnOf(to) - engine::ColumnOf(from),
                         engine::RowOf(to) - engine::RowOf(from));
  QPainter stepPainter(&stepImage_);
  UseBoardFont(stepPainter);
  stepPainter.drawImage(fromSquare.topLeft(), images_.Tile(0));
  stepPainter.drawImage(toSquare.topLeft(), images_.Tile(0));
  PaintBead(stepPainter, fromSquare.topLeft() + direction * offset, bead);
  stepPainter.end();
  QPainter boardPainter(&surface_);
  CopyArea(boardPainter, stepImage_, fromSquare);
  CopyArea(boardPainter, stepImage_, toSquare);
  boardPainter.end();
  Present(QRegion(fromSquare) + toSquare);
}

void BoardView::LandStep(const engine::Bead& bead, engine::CellIndex from, engine::CellIndex to) {
  shown_.Put(from, engine::Bead{});
  shown_.Put(to, bead);
  if (picked_ == from) picked_ = -1;
  if (selected_ == from) selected_ = -1;
  QPainter painter(&surface_);
  UseBoardFont(painter);
  painter.drawImage(SquareOf(from).topLeft(), images_.Tile(0));
  PaintBead(painter, SquareOf(to).topLeft(), bead);
  painter.end();
  Present(QRegion(SquareOf(from)) + SquareOf(to));
}

void BoardView::PlaceBeads(const engine::CellBeads& beads) {
  for (const engine::CellBead& placed : beads) shown_.Put(placed.Cell, placed.Bead);
}

void BoardView::RemoveBeads(const engine::CellBeads& beads) {
  for (const engine::CellBead& placed : beads) shown_.Put(placed.Cell, engine::Bead{});
}

void BoardView::SetBusy(bool busy) {
  busy_ = busy;
  while (!busy_ && !waiting_.empty()) {
    const std::function<void()> request = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    request();
  }
}

void BoardView::WhenIdle(std::function<void()> request) {
  if (busy_) {
    waiting_.push_back(std::move(request));
  } else {
    request();
  }
}

void BoardView::PressAt(QPoint point) {
  if (const auto cell = CellAt(point)) WhenIdle([this, cell] { emit CellPressed(*cell); });
}

// Dropped while a turn plays: the next movement previews afresh.
void BoardView::MoveOver(QPoint point) {
  if (busy_) return;
  if (const auto cell = CellAt(point)) emit CellHovered(*cell);
}

void BoardView::ReleaseAt(QPoint point) {
  if (const auto cell = CellAt(point)) WhenIdle([this, cell] { emit CellReleased(*cell); });
}

void BoardView::WheelAt(QPoint pointInBoard) {
  PressAt(pointInBoard);
  ReleaseAt(pointInBoard);
}

// A partial paint event of the window system's shows the retained image only: redrawing part of
// the board would leave half a path preview on the screen. A full one redraws the shown board
// (without the preview), unless a turn is playing back, whose frames own the image until it ends.
void BoardView::paintEvent(QPaintEvent* event) {
  if (!presenting_ && !busy_ && event->rect().contains(rect())) {
    QPainter boardPainter(&surface_);
    PaintBoard(boardPainter);
  }
  QPainter painter(this);
  CopyArea(painter, surface_, event->rect());
  if (cursor_.Visible() && event->rect().intersects(cursor_.Square()))
    DrawCursorOutline(painter, cursor_.Square());
}

void BoardView::mousePressEvent(QMouseEvent* event) { PressAt(PixelOf(*event)); }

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
  MoveOver(point);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) { ReleaseAt(PixelOf(*event)); }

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
      if (picked_ >= 0) return WhenIdle([this] { emit PutBackAsked(); });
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
  if (!busy_) emit CellHovered(cursor_.Cell());
  NotifyCursorMoved(*this);
}

// The cell is the cursor's when the key is pressed, even if the request waits for a turn to play.
void BoardView::PressAtCursor() {
  ShowCursor(true);
  const engine::CellIndex cell = cursor_.Cell();
  WhenIdle([this, cell] {
    emit KeyPressedAt(cell);
    NotifyCursorMoved(*this);
  });
}

}  // namespace jadeink::view
