// The review dialog 复习: the notebook's due idioms one at a time, each graded and written at once.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "notebook/entry.h"
#include "notebook/store/notebook_keeper.h"
#include "review/review_session.h"
#include "widgets/skinned_dialog.h"
#include "widgets/speak_control.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace jadeink::notebook::dialog {

// Shown modally over a keeper that grades, with the due idioms of the moment, most overdue first;
// the sitting itself (the order, the repeats of 重来, the take-backs) is a review::ReviewSession.
// Space or Enter shows the answer (and then presses the focused button), 1 to 4 grade, Ctrl+Z
// takes back the sitting's last grade, R or 朗读 speaks the idiom once its answer shows (its
// pinyin is part of the answer), Esc closes; 显示答案时朗读 (on by default) speaks it as the
// answer shows. Controls carry object names for tests: "headerLabel", "idiomLabel",
// "pinyinLabel", "explanationPane", "showButton", "gradeButton1" to "gradeButton4", "undoButton",
// "speakButton", "speakOnRevealBox", "closeButton".
class ReviewDialog : public widgets::SkinnedDialog {
  Q_OBJECT

 public:
  // An entry as the dialog shows it (in the player's script); the notebook keeps it simplified.
  using EntryWriter = std::function<NotebookEntry(NotebookEntry)>;

  // Without a writer, the entries show as they are kept.
  explicit ReviewDialog(EntryWriter writer = {}, QWidget* parent = nullptr);

  // Takes the due idioms from `keeper` (none when there is no notebook) and shows the first.
  void Start(store::NotebookKeeper* keeper);
  // Start, then the dialog modally.
  void ShowReview(store::NotebookKeeper* keeper);

  // What the keys do, for the buttons and the tests.
  void Reveal();
  void GradeCurrent(review::Grade grade);
  void TakeBackLast();
  void SpeakCurrent();
  // What speaks the idioms; empty (the default) without the voice, when every speak control is greyed.
  void SetSpeaker(widgets::SpeakIdiom speaker);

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
  void FollowSpeakable();
  std::int64_t Today() const;

  EntryWriter writer_;
  store::NotebookKeeper* keeper_ = nullptr;
  review::ReviewSession session_;
  // The entry of the idiom on show, read as it comes up, so that opening reads the due list alone.
  NotebookEntry current_;
  bool revealed_ = false;

  QLabel* headerLabel_ = nullptr;
  QLabel* idiomLabel_ = nullptr;
  QLabel* pinyinLabel_ = nullptr;
  QTextEdit* explanationPane_ = nullptr;
  QPushButton* showButton_ = nullptr;
  std::array<QPushButton*, 4> gradeButtons_{};
  QPushButton* undoButton_ = nullptr;
  widgets::SpeakIdiom speaker_;
  QPushButton* speakButton_ = nullptr;
  QCheckBox* speakOnRevealBox_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace jadeink::notebook::dialog
