// The target list lb: one owner-drawn row per listed idiom, and the double click that spends a bonus.
#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>
#include <vector>

#include "engine/types.h"
#include "view/bead_images.h"
#include "view/idiom_writing.h"

namespace jadeink::view {

// suitemplbDrawItem: a white row holding two rounded bars in the idiom's bead colour with a
// #151313 outline, and the four characters spaced and centred in the text colour. A selected or
// focused row is drawn like any other, except that while the keyboard chooses in the list the
// selected row carries the board cursor's ring, so that Enter never spends a bonus unseen.
class TargetRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TargetRowDelegate(const BeadImages& images, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void SetMarksSelection(bool marks) { marksSelection_ = marks; }

 private:
  const BeadImages& images_;
  bool marksSelection_ = false;
};

// 132 x 125, grey #7F7F7F border, cream #FFFBF0 ground below the rows, rows of 30 pixels. Each
// row reads to assistive technology as its idiom and the colour of its beads.
class TargetListBox : public QListWidget {
  Q_OBJECT

 public:
  TargetListBox(const BeadImages& images, QWidget* parent = nullptr);

  // Shows these TargetList entries, their idioms as `writing` writes them; the selected entry stays
  // selected on its new row while it is still listed, as the player chose that idiom and not a
  // place in the list.
  void SetEntries(const IdiomWriting& writing, const std::vector<engine::TargetEntry>& entries);
  // The same entries again, as `writing` writes them now and in the list font of the moment.
  void Rewrite(const IdiomWriting& writing);
  // The row a bonus would be spent on: the selected row, or -1.
  int SelectedRow() const;
  // True while the keyboard chooses in the list: it came by Tab or a key was pressed here, and
  // neither a pointer press nor the focus leaving has ended it. The selected row shows marked.
  bool KeyboardChoosing() const { return keyboardChoosing_; }

 signals:
  // suitemplbDblClick, on a double click anywhere in the list or Enter: the main window spends a
  // bonus on the selected row (UseBonus), which ignores -1.
  void BonusRequested(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int RowAfterChange(const std::vector<engine::TargetEntry>& entries) const;
  void SetKeyboardChoosing(bool choosing);

  TargetRowDelegate* delegate_;
  bool keyboardChoosing_ = false;
};

}  // namespace jadeink::view
