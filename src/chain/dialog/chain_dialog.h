// The idiom chain dialog (Tjlbox in the layout): start character, time limit and count in, the chain listed.
#pragma once

#include <memory>

#include "chain/chain_search.h"
#include "chain/idiom_graph.h"
#include "chain/millisecond_clock.h"
#include "dictionary/idiom_scripts.h"
#include "widgets/skinned_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace jadeink::chain::dialog {

class SearchProgress;
class SearchWorker;

// 303 x 304 on the game's frame, shown modally with exec() as often as the player asks; the edits
// and the last result stay as they were between openings. 接龙 (also
// Enter, even in the result memo) starts the search on a thread of its own: while it runs, a
// panel in the memo's place shows the time used against the limit and the longest chain found
// so far, and "停止" ends it early with what it found. With "最长接龙" checked, 接龙 finds the
// longest chain there is instead, without the time and count. 关闭 and Esc, and a close by a
// termination request, stop a running search at once, show its result and close the dialog.
// The controls carry their layout names as object names ("eLT", "eSJ", "eNB", "mmHY",
// "BitBtn1", "BitBtn2", "GroupBox1", and "longestBox" for the check box); the members are named
// by their role.
class ChainDialog : public widgets::SkinnedDialog {
  Q_OBJECT

 public:
  // The idioms are shown in `script`; the start character may be typed in any script. The scripts
  // and their table must outlive the dialog.
  ChainDialog(const dictionary::IdiomScripts& scripts, dictionary::Script script, QWidget* parent = nullptr);
  ~ChainDialog() override;

  // The click of 接龙 (suitempBitBtn1Click): reads the edits and starts the search, whose result
  // replaces the memo's text when it ends. Nothing while a search runs.
  void StartSearch();
  // Waits for the running search to end and shows its result; nothing when none runs.
  void FinishSearch();
  // Ends the running search early and shows what it found; nothing when none runs.
  void StopSearch();

  // Closing the dialog in any way stops a running search first.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGroup();
  void BuildButtons();
  void BuildMemo();
  QLineEdit* MakeEdit(const char* name, const QString& text, int maxBytes, int top);
  void ShowSearching(bool searching);
  void ShowResult(const QString& text);
  void PrepareSearches();
  std::string StartEditGbk() const;

  const dictionary::IdiomScripts& scripts_;
  const dictionary::IdiomTable& table_;
  dictionary::Script script_;
  // Both searches' structures (about 1 MB) are built at the first 接龙, not with the window.
  std::unique_ptr<const IdiomGraph> graph_;
  SteadyMillisecondClock clock_;
  std::unique_ptr<ChainSearch> search_;
  // Declared after what its thread reads, so that it is destroyed, joining the thread, first.
  std::unique_ptr<SearchWorker> worker_;
  SearchProgress* progress_ = nullptr;

  QGroupBox* settingsGroup = nullptr;    // GroupBox1
  QLabel* startCharLabel = nullptr;      // Label1
  QLabel* secondsLabel = nullptr;        // Label2
  QLabel* maxCountLabel = nullptr;       // Label3
  QLineEdit* startCharEdit = nullptr;    // eLT
  QLineEdit* secondsEdit = nullptr;      // eSJ
  QLineEdit* maxCountEdit = nullptr;     // eNB
  QPushButton* chainButton = nullptr;    // BitBtn1
  QPushButton* closeButton = nullptr;    // BitBtn2
  QPlainTextEdit* resultMemo = nullptr;  // mmHY
  QCheckBox* longestBox = nullptr;
};

}  // namespace jadeink::chain::dialog
