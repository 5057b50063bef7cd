// Drawing of the target list's rows and the list's double click.
#include "view/target_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "view/colour_names.h"
#include "view/keyboard_cursor.h"
#include "widgets/fonts.h"

namespace jadeink::view {
namespace {

constexpr int RowHeight = 30;
constexpr int ListWidth = 132;
constexpr int ListHeight = 125;
constexpr int RecordRole = Qt::UserRole;
constexpr int ColourRole = Qt::UserRole + 1;
const QColor Outline(0x15, 0x13, 0x13);

QColor Complement(const QColor& colour) {
  return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

// A rounded bar covering the pixels from (left, top) to (right, bottom), both exclusive of the
// right and bottom ends; its corners are cut by an ellipse of corner x corner pixels.
void DrawBar(QPainter& painter, int left, int top, int right, int bottom, double corner) {
  painter.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), corner / 2, corner / 2);
}

// c1 c2 c3 c4 with one ASCII space between the characters.
QString DisplayText(const QString& idiom) {
  QStringList characters;
  for (const char32_t character : idiom.toUcs4()) characters << QString::fromUcs4(&character, 1);
  return characters.join(QLatin1Char(' '));
}

// The idiom without spaces and its beads' colour: "画龙点睛 绿色".
QString AccessibleText(const QString& idiom, engine::ColourIndex colour) {
  return idiom + QLatin1Char(' ') + ColourName(colour);
}

engine::TargetEntry EntryOf(const QListWidgetItem& item) {
  return {item.data(RecordRole).toInt(), item.data(ColourRole).toInt()};
}

}  // namespace

TargetRowDelegate::TargetRowDelegate(const BeadImages& images, QObject* parent)
    : QStyledItemDelegate(parent), images_(images) {}

void TargetRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QColor text = images_.TextColour(index.data(ColourRole).toInt());
  const QColor fill = Complement(text);
  const int left = option.rect.left();
  const int top = option.rect.top();
  const int right = left + option.rect.width();
  const int bottom = top + option.rect.height();

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillRect(option.rect, Qt::white);
  painter->setPen(QPen(Outline, 1));
  painter->setBrush(fill);
  DrawBar(*painter, left + 2, top + 2, right - 1, bottom - 1, 8);
  DrawBar(*painter, left + 2, top + 2, right - 2, bottom - 2, 5);

  const QString display = index.data(Qt::DisplayRole).toString();
  const QFontMetrics metrics(option.font);
  const int width = metrics.horizontalAdvance(display);
  const int height = metrics.height();
  const int x = (left + right - width) / 2;
  const int y = (top + bottom - height) / 2;
  painter->setFont(option.font);
  painter->fillRect(QRect(x, y, width, height), fill);
  painter->setPen(text);
  painter->drawText(QPoint(x, y + metrics.ascent()), display);
  if (marksSelection_ && (option.state & QStyle::State_Selected)) DrawCursorOutline(*painter, option.rect);
  painter->restore();
}

QSize TargetRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
}

TargetListBox::TargetListBox(const BeadImages& images, QWidget* parent)
    : QListWidget(parent), delegate_(new TargetRowDelegate(images, this)) {
  setFixedSize(ListWidth, ListHeight);
  setFont(widgets::ListFont());
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));  // the frame's line
  colours.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
  setPalette(colours);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(delegate_);
  setAccessibleName(QCoreApplication::translate("TargetList", "目标成语"));
}

// The rows' names for screen readers (with their colours) follow in Rewrite, which the window
// calls whenever the translation changes with the script.
void TargetListBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    setAccessibleName(QCoreApplication::translate("TargetList", "目标成语"));
  QListWidget::changeEvent(event);
}

// The list changes by entries leaving it and new ones joining at its end, so the entries that stay
// are found in order; returns the selected entry's new row, or -1 when it has left the list.
int TargetListBox::RowAfterChange(const std::vector<engine::TargetEntry>& entries) const {
  const int selected = SelectedRow();
  std::size_t next = 0;
  for (int old = 0; old <= selected; ++old) {
    const bool stays = next < entries.size() && EntryOf(*item(old)) == entries[next];
    if (old == selected) return stays ? static_cast<int>(next) : -1;
    if (stays) ++next;
  }
  return -1;
}

void TargetListBox::SetEntries(const IdiomWriting& writing, const std::vector<engine::TargetEntry>& entries) {
  const int kept = RowAfterChange(entries);
  clear();
  for (const engine::TargetEntry& entry : entries) {
    const QString idiom = writing.Idiom(entry.Record);
    auto* item = new QListWidgetItem(DisplayText(idiom), this);
    item->setData(RecordRole, entry.Record);
    item->setData(ColourRole, entry.Colour);
    item->setData(Qt::AccessibleTextRole, AccessibleText(idiom, entry.Colour));
  }
  if (kept >= 0) setCurrentRow(kept);
}

void TargetListBox::Rewrite(const IdiomWriting& writing) {
  setFont(widgets::ListFont());
  std::vector<engine::TargetEntry> entries;
  for (int row = 0; row < count(); ++row) entries.push_back(EntryOf(*item(row)));
  SetEntries(writing, entries);
}

int TargetListBox::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void TargetListBox::SetKeyboardChoosing(bool choosing) {
  if (keyboardChoosing_ == choosing) return;
  keyboardChoosing_ = choosing;
  delegate_->SetMarksSelection(choosing);
  viewport()->update();
}

// Coming by Tab the list chooses its current row at once (the first when it has none), so that
// the row Enter acts on is always the one shown marked.
void TargetListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
  if (SelectedRow() < 0 && count() > 0) setCurrentRow(std::max(currentRow(), 0));
  SetKeyboardChoosing(true);
}

void TargetListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  SetKeyboardChoosing(false);
}

void TargetListBox::mousePressEvent(QMouseEvent* event) {
  SetKeyboardChoosing(false);
  QListWidget::mousePressEvent(event);
}

void TargetListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit BonusRequested(SelectedRow());
}

void TargetListBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && keyboardChoosing_) {
    emit BonusRequested(SelectedRow());
    return;
  }
  // A first key after the pointer only shows the choice: Enter spends on a row already shown.
  SetKeyboardChoosing(true);
  if (enter) return;
  QListWidget::keyPressEvent(event);
}

}  // namespace jadeink::view
