// The high-score dialog hsBox: the table for viewing, and the name edit for a new entry.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "records/check_high_score.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace jadeink::widgets {
class SkinnedFrame;
}

namespace jadeink::records::store {
class RecordKeeper;
}

namespace jadeink::records::dialog {

// Created once at start and kept until exit. It shows the keeper's table; as the keeper's
// NameEntry it asks for the name of a new entry.
class ThsBox : public QDialog, public NameEntry {
  Q_OBJECT

 public:
  explicit ThsBox(store::RecordKeeper& keeper, QWidget* parent = nullptr);

  // Shows the table modally with the edit over `row`, preset to "佚名"; once the player has
  // closed the dialog, returns the edit's text in GBK.
  std::string AskName(int row) override;
  // Shows the table modally for viewing; does nothing once the program is being ended.
  void ShowTable();

  // The row of the last entry, 0 before the first; kept while the table is only viewed.
  int EntryRow() const { return entryRow_; }

  widgets::SkinnedFrame* suiForm1 = nullptr;
  QLabel* Label1 = nullptr;
  QWidget* Bevel1 = nullptr;
  std::array<QLabel*, RowCount> lhs{};
  QLineEdit* eName = nullptr;
  QWidget* Bevel2 = nullptr;
  QPushButton* suiButton1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  void FormShow();
  void FillTable();
  void suitempeNameKeyPress();
  std::string NameText() const;

  store::RecordKeeper& keeper_;
  int entryRow_ = 0;
};

}  // namespace jadeink::records::dialog
