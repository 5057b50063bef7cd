// Accessible interfaces of the board (a table of 81 cells) and of the score box.
#include "view/board_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>
#include <optional>

#include "view/board_geometry.h"
#include "view/board_view.h"
#include "view/colour_names.h"
#include "view/score_box.h"

namespace jadeink::view {
namespace {

// Marked for the translation tools only; the text is translated where it is used, under the same
// "Board" context.
const char* const BoardName = QT_TRANSLATE_NOOP("Board", "棋盘");
const char* const BoardHelp =
    QT_TRANSLATE_NOOP("Board", "方向键移动光标，空格键或回车键选取珠子，再到空格处按下即走棋");
const char* const ScoreName = QT_TRANSLATE_NOOP("Board", "Score");

// One cell of the board. Cells have no QObject of their own: the board's interface makes them
// when first asked, registers them, and deletes them when it goes.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The board is held through a QPointer, so isValid turns false once the board is destroyed and
  // the cell interface outlives it.
  CellAccessible(BoardView* board, engine::CellIndex cell) : board_(board), cell_(cell) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Asking Qt for the board's interface goes through Factory, which gives the BoardAccessible that
  // made this cell.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }

  // Only the name carries text, built from the board as it is shown rather than the game's state,
  // so it matches what is painted mid-turn.
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? CellName(*board_, board_->Shown(), cell_) : QString();
  }

  QRect rect() const override {
    // Board coordinates, then moved to the screen: row 2, column 4 is the square (144, 72, 36, 36)
    // before mapping.
    const QRect square = CellSquare(cell_);
    return {board_->mapToGlobal(square.topLeft()), square.size()};
  }

  // The selected bead is selected; the cursor's cell is focused while the board has the focus.
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // The cursor's cell is focused only while the board itself holds the keyboard focus, matching
    // focusChild and NotifyCursorMoved.
    state.focused = board_->hasFocus() && board_->Cursor().Cell() == cell_;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  // With no bead selected SelectedCell is -1, which matches no cell.
  bool isSelected() const override { return board_->SelectedCell() == cell_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return engine::ColumnOf(cell_); }
  int rowIndex() const override { return engine::RowOf(cell_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<BoardView> board_;
  engine::CellIndex cell_;
};

// The board: a table of 9 rows and 9 columns, cells in cell-index order as its children.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {}

  // Each cell interface is registered with Qt's registry when first asked for; an id of 0 was
  // never registered and is skipped.
  ~BoardAccessible() override {
    for (const QAccessible::Id id : cellIds_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QCoreApplication::translate("Board", BoardName);
    if (kind == QAccessible::Description || kind == QAccessible::Help)
      return QCoreApplication::translate("Board", BoardHelp);
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return engine::CellCount; }

  // Created on first request and kept: the id is cached in cellIds_, which is mutable because
  // child is const, so the same interface comes back for every later request of that index.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= engine::CellCount) return nullptr;
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), index));
    return QAccessible::accessibleInterface(id);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleTableCellInterface* cell =
        child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A cell must come from this table: its parent is looked up through Factory, and that lookup
    // has to give back this very interface.
    if (cell == nullptr || child->parent() != this) return -1;
    // Row and column rebuild the cell index, which is also the child index, because children
    // follow cell-index order.
    return engine::CellOf(cell->rowIndex(), cell->columnIndex());
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen point moved into board pixels; a point outside the 324-pixel square gives no child.
    const std::optional<engine::CellIndex> cell = CellAt(board()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(*cell) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    // Nothing has the focus inside the table while the keyboard is elsewhere.
    return board()->hasFocus() ? child(board()->Cursor().Cell()) : nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Rows and columns run from 0 to BoardSide - 1; anything else has no cell.
    const bool inside = row >= 0 && row < engine::BoardSide && column >= 0 && column < engine::BoardSide;
    return inside ? child(engine::CellOf(row, column)) : nullptr;
  }
  // Only one bead can be selected, so the count is 0 or 1.
  int selectedCellCount() const override { return SelectedCell() != nullptr ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    QAccessibleInterface* selected = SelectedCell();
    return selected != nullptr ? QList<QAccessibleInterface*>{selected} : QList<QAccessibleInterface*>{};
  }
  // Headers count from 1, as CellName does.
  QString columnDescription(int column) const override { return QString::number(column + 1); }
  QString rowDescription(int row) const override { return QString::number(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return engine::BoardSide; }
  int rowCount() const override { return engine::BoardSide; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selection belongs to the game: only a press on a bead selects.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Ignored because the table always has 81 cells in fixed places.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Factory makes this interface only for a BoardView, so the downcast holds.
  BoardView* board() const { return static_cast<BoardView*>(widget()); }

  QAccessibleInterface* SelectedCell() const {
    const engine::CellIndex selected = board()->SelectedCell();
    return selected >= 0 ? child(selected) : nullptr;
  }

  // Zero marks an index whose cell interface has not been registered yet.
  mutable std::array<QAccessible::Id, engine::CellCount> cellIds_{};
};

// The score box: named as the label above it followed by the shown score ("Score 120"), since
// screen readers speak a static text's name and not its value; the value holds the score alone.
class ScoreAccessible : public QAccessibleWidget {
 public:
  explicit ScoreAccessible(ScoreBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    // The displayed score is used, so the spoken value follows the box rather than the game's
    // score.
    const QString score = QString::number(static_cast<ScoreBox*>(widget())->DisplayedScore());
    if (kind == QAccessible::Name)
      return QCoreApplication::translate("Board", ScoreName) + QLatin1Char(' ') + score;
    if (kind == QAccessible::Value) return score;
    return QAccessibleWidget::text(kind);
  }
};

// Matched by exact class name; for any other class it returns null, and Qt falls back to its own
// interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(BoardView::staticMetaObject.className())) {
    return new BoardAccessible(static_cast<BoardView*>(object));
  }
  if (className == QLatin1String(ScoreBox::staticMetaObject.className())) {
    return new ScoreAccessible(static_cast<ScoreBox*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The static's initialiser runs once per process, so a second board does not install the factory
  // twice.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

QString CellName(const BoardView& view, const engine::Board& board, engine::CellIndex cell) {
  // Rows and columns are zero-based in the engine, hence the +1: cell at row 2, column 4 reads
  // "第3行第5列 ".
  const QString place = QCoreApplication::translate("Board", "第%1行第%2列 ")
                            .arg(engine::RowOf(cell) + 1)
                            .arg(engine::ColumnOf(cell) + 1);
  const auto index = static_cast<std::size_t>(cell);
  // An empty cell is named before its colour would be read.
  if (board.IsEmpty(cell)) return place + QCoreApplication::translate("Board", "空");
  return place + ColourName(board.Colours[index]) + QLatin1Char(' ') + view.BeadText(board.At(cell));
}

void NotifyCursorMoved(BoardView& board) {
  if (!board.hasFocus()) return;
  QAccessibleEvent event(&board, QAccessible::Focus);
  // The child number is the cell index, which child() maps to that cell's interface.
  event.setChild(board.Cursor().Cell());
  QAccessible::updateAccessibility(&event);
}

void NotifyScoreChanged(ScoreBox& scoreBox) {
  // The value event comes first; the name event follows because the name contains the score too.
  QAccessibleValueChangeEvent valueChanged(&scoreBox, scoreBox.DisplayedScore());
  QAccessible::updateAccessibility(&valueChanged);
  QAccessibleEvent nameChanged(&scoreBox, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
}

}  // namespace jadeink::view
