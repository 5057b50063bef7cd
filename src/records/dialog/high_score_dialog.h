// The high-score dialog hsBox (ThsBox in the layout): the table to view, the name edit for an entry.
#pragma once

#include <array>
#include <string>

#include "records/check_high_score.h"
#include "widgets/skinned_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace jadeink::records::store {
class RecordKeeper;
}

namespace jadeink::records::dialog {

// It shows the keeper's table; as the keeper's NameEntry it asks for the name of a new entry.
// Between openings it keeps the row of the last entry.
class HighScoreDialog : public widgets::SkinnedDialog, public NameEntry {
  Q_OBJECT

 public:
  explicit HighScoreDialog(store::RecordKeeper& keeper, QWidget* parent = nullptr);

  // Shows the table modally with the edit over `row`, preset to "佚名"; once the player has
  // closed the dialog, returns the edit's text in GBK.
  std::string AskName(int row) override;
  // Shows the table modally for viewing; does nothing once the program is being ended.
  void ShowTable();

  // The row of the last entry, 0 before the first; kept while the table is only viewed.
  int EntryRow() const { return entryRow_; }

  QLabel* headingLabel = nullptr;             // Label1
  QWidget* headingBevel = nullptr;            // Bevel1
  std::array<QLabel*, RowCount> rowLabels{};  // lhs: object names lhs1 to lhs10
  QLineEdit* eName = nullptr;
  QWidget* buttonBevel = nullptr;      // Bevel2
  QPushButton* closeButton = nullptr;  // suiButton1

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  void FillTable();
  // suitempeNameKeyPress: Enter in the name edit stores the name and shows it in its row.
  void StoreTypedName();
  std::string NameText() const;

  store::RecordKeeper& keeper_;
  int entryRow_ = 0;
};

}  // namespace jadeink::records::dialog
