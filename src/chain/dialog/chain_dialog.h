// The idiom chain dialog Tjlbox: start character, time limit and count in, the chain listed.
#pragma once

#include <memory>

#include <QDialog>

#include "chain/chain_search.h"
#include "chain/millisecond_clock.h"
#include "dictionary/idiom_table.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace jadeink::view {
class SkinnedFrame;
}

namespace jadeink::chain::dialog {

// 303 x 304 on the game's frame, created once and shown modally with exec() as often as the
// player asks; the edits and the last result stay as they were between openings. 接龙 (also
// Enter, even in the result memo) runs the search on the window's thread, so the dialog does
// not answer until it ends, at most the time limit later. 关闭 and Esc close the dialog.
// The controls carry their layout names as object names ("eLT", "eSJ", "eNB", "mmHY",
// "BitBtn1", "BitBtn2", "GroupBox1").
class Tjlbox : public QDialog {
  Q_OBJECT

 public:
  // The table must outlive the dialog.
  explicit Tjlbox(const dictionary::IdiomTable& table, QWidget* parent = nullptr);

  // The click of 接龙: reads the edits, searches, and replaces the memo's text with the result.
  void suitempBitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGroup();
  void BuildButtons();
  void BuildMemo();
  QLineEdit* MakeEdit(const char* name, const QString& text, int maxBytes, int top);

  const dictionary::IdiomTable& table_;
  SteadyMillisecondClock clock_;
  std::unique_ptr<ChainSearch> search_;

  view::SkinnedFrame* suiForm1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* eLT = nullptr;
  QLineEdit* eSJ = nullptr;
  QLineEdit* eNB = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPlainTextEdit* mmHY = nullptr;
};

}  // namespace jadeink::chain::dialog
