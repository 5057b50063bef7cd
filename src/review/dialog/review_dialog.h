// The review dialog 复习: the notebook's due idioms one at a time, each graded and written at once.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "notebook/entry.h"
#include "notebook/store/notebook_keeper.h"
#include "review/dialog/review_tally.h"
#include "widgets/skinned_dialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace jadeink::review::dialog {

// Shown modally over a keeper that grades, with the due idioms of the moment, most overdue first.
// An idiom graded 重来 comes back once more at the end of the sitting, until graded otherwise;
// those repeats are practice and write nothing, so the schedule stays as the 重来 wrote it.
// Space or Enter shows the answer (and then presses the focused button), 1 to 4 grade, Ctrl+Z
// takes back the sitting's last grade, Esc closes. Controls carry object names for tests:
// "headerLabel", "idiomLabel", "pinyinLabel", "explanationPane", "showButton", "gradeButton1" to
// "gradeButton4", "undoButton", "closeButton".
class ReviewDialog : public widgets::SkinnedDialog {
  Q_OBJECT

 public:
  explicit ReviewDialog(QWidget* parent = nullptr);

  // Takes the due idioms from `keeper` (none when there is no notebook) and shows the first.
  void Start(notebook::store::NotebookKeeper* keeper);
  // Start, then the dialog modally.
  void ShowReview(notebook::store::NotebookKeeper* keeper);

  // What the keys do, for the buttons and the tests.
  void Reveal();
  void GradeCurrent(review::Grade grade);
  void TakeBackLast();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildCard();
  void BuildButtons();
  void BuildShortcuts();
  void ShowCurrent(bool revealed);
  void ShowUnreadable();
  void ShowNothingDue();
  void HideAnswer();
  void ShowHeader();
  void ShowGradeButtons();
  std::int64_t Today() const;

  // An idiom to show: due, or a repeat of one graded 重来 in this sitting.
  struct Turn {
    std::string Idiom;
    bool Repeat = false;
  };
  // One grade of the sitting: what it wrote (nothing for a repeat) and whether it added a repeat.
  struct SittingGrade {
    std::optional<notebook::store::WrittenGrade> Written;
    bool AddedRepeat = false;
  };

  notebook::store::NotebookKeeper* keeper_ = nullptr;
  std::vector<Turn> queue_;
  // The entry of the idiom on show, read as it comes up, so that opening reads the due list alone.
  notebook::NotebookEntry current_;
  std::size_t position_ = 0;  // the idiom on show; queue_.size() when all are done
  std::vector<SittingGrade> sitting_;
  ReviewTally tally_;
  bool revealed_ = false;

  QLabel* headerLabel_ = nullptr;
  QLabel* idiomLabel_ = nullptr;
  QLabel* pinyinLabel_ = nullptr;
  QTextEdit* explanationPane_ = nullptr;
  QPushButton* showButton_ = nullptr;
  std::array<QPushButton*, 4> gradeButtons_{};
  QPushButton* undoButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace jadeink::review::dialog
