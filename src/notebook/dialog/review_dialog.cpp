// The review dialog: its layout on the skinned frame, the keys, and the sitting shown.
#include "notebook/dialog/review_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "review/local_day.h"
#include "review/scheduler.h"
#include "widgets/dialog_button_style.h"
#include "widgets/elided_line.h"
#include "widgets/fonts.h"

namespace jadeink::notebook::dialog {
namespace {

using review::Grade;

// The layout, in pixels from the frame's top-left corner.
constexpr QSize DialogSize{420, 344};
constexpr QRect HeaderRect{12, 34, 396, 20};
constexpr QRect IdiomRect{12, 58, 396, 72};
constexpr QRect PinyinRect{12, 134, 396, 24};
constexpr QRect PaneRect{12, 162, 396, 90};
// As high as a grade button's two lines, its grade and its interval; the show button stands in
// the same place.
constexpr QRect ShowRect{12, 260, 396, 40};
constexpr int GradeWidth = 93;
constexpr int GradeStep = 101;
constexpr QRect UndoRect{12, 310, 90, 25};
constexpr QRect SpeakRect{108, 310, 75, 25};
constexpr QRect SpeakOnRevealRect{191, 310, 136, 25};
constexpr QRect CloseRect{333, 310, 75, 25};

constexpr const char* PaneStyle =
    "QTextEdit { background: #000080; color: white; border: 1px solid rgb(127,127,127); }";

QString GradeName(Grade grade) {
  switch (grade) {
    case Grade::Again:
      return ReviewDialog::tr("重来");
    case Grade::Hard:
      return ReviewDialog::tr("困难");
    case Grade::Good:
      return ReviewDialog::tr("良好");
    case Grade::Easy:
      return ReviewDialog::tr("容易");
  }
  return {};
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setStyleSheet(widgets::DialogButtonStyle);
  button->setAutoDefault(false);  // Enter is the dialog's own key, below
  return button;
}

}  // namespace

ReviewDialog::ReviewDialog(EntryWriter writer, QWidget* parent)
    : SkinnedDialog(tr(" 复习"), DialogSize, widgets::ReadingFont(13, false),
                    {tr(" 复习"), widgets::ReadingFont(12, true), Qt::white}, parent),
      writer_(std::move(writer)) {
  BuildCard();
  BuildButtons();
  BuildShortcuts();
}

void ReviewDialog::BuildCard() {
  headerLabel_ = new QLabel(Frame());
  headerLabel_->setObjectName("headerLabel");
  headerLabel_->setGeometry(HeaderRect);
  idiomLabel_ = new QLabel(Frame());
  idiomLabel_->setObjectName("idiomLabel");
  idiomLabel_->setGeometry(IdiomRect);
  idiomLabel_->setAlignment(Qt::AlignCenter);
  idiomLabel_->setFont(widgets::SongFont(48, false));
  pinyinLabel_ = new QLabel(Frame());
  pinyinLabel_->setObjectName("pinyinLabel");
  pinyinLabel_->setGeometry(PinyinRect);
  pinyinLabel_->setAlignment(Qt::AlignCenter);
  pinyinLabel_->setFont(widgets::ReadingFont(16, false));
  explanationPane_ = new QTextEdit(Frame());
  explanationPane_->setObjectName("explanationPane");
  explanationPane_->setGeometry(PaneRect);
  explanationPane_->setStyleSheet(PaneStyle);
  explanationPane_->setReadOnly(true);
  explanationPane_->setAcceptRichText(false);
  explanationPane_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  explanationPane_->setAccessibleName(tr("释义"));
}

void ReviewDialog::BuildButtons() {
  showButton_ = MakeButton(Frame(), "showButton", tr("显示答案（空格）"), ShowRect);
  showButton_->setAccessibleName(tr("显示拼音和释义"));
  connect(showButton_, &QPushButton::clicked, this, &ReviewDialog::Reveal);
  for (int i = 0; i < 4; ++i) {
    const QRect geometry(ShowRect.x() + i * GradeStep, ShowRect.y(), GradeWidth, ShowRect.height());
    const QByteArray name = "gradeButton" + QByteArray::number(i + 1);
    auto* button = MakeButton(Frame(), name.constData(), QString(), geometry);
    button->setAccessibleDescription(tr("按 %1 键").arg(i + 1));
    connect(button, &QPushButton::clicked, this, [this, i] { GradeCurrent(static_cast<Grade>(i + 1)); });
    gradeButtons_[static_cast<std::size_t>(i)] = button;
  }
  undoButton_ = MakeButton(Frame(), "undoButton", tr("撤销"), UndoRect);
  undoButton_->setAccessibleName(tr("撤销上一次评分"));
  undoButton_->setAccessibleDescription(tr("按 Ctrl+Z"));
  connect(undoButton_, &QPushButton::clicked, this, &ReviewDialog::TakeBackLast);
  speakButton_ = MakeButton(Frame(), "speakButton", tr("朗读"), SpeakRect);
  connect(speakButton_, &QPushButton::clicked, this, &ReviewDialog::SpeakCurrent);
  speakOnRevealBox_ = new QCheckBox(tr("显示答案时朗读"), Frame());
  speakOnRevealBox_->setObjectName("speakOnRevealBox");
  speakOnRevealBox_->setGeometry(SpeakOnRevealRect);
  speakOnRevealBox_->setChecked(true);
  speakOnRevealBox_->setAccessibleDescription(tr("每显示一个答案就朗读它的成语"));
  SetSpeaker({});
  closeButton_ = MakeButton(Frame(), "closeButton", tr("关闭"), CloseRect);
  closeButton_->setAccessibleName(tr("关闭复习"));
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Window shortcuts come before the focused button's own keys, so that Space and Enter reveal
// whatever has the focus; once the answer shows they press the focused button.
void ReviewDialog::BuildShortcuts() {
  const auto spaceOrEnter = [this] {
    if (!revealed_ && !session_.Done()) {
      Reveal();
    } else if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
    }
  };
  for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)})
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, spaceOrEnter);
  for (int i = 0; i < 4; ++i)
    connect(new QShortcut(QKeySequence(Qt::Key_1 + i), this), &QShortcut::activated, this,
            [this, i] { GradeCurrent(static_cast<Grade>(i + 1)); });
  connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &ReviewDialog::TakeBackLast);
  connect(new QShortcut(QKeySequence(Qt::Key_R), this), &QShortcut::activated, this,
          &ReviewDialog::SpeakCurrent);
}

void ReviewDialog::SetSpeaker(widgets::SpeakIdiom speaker) {
  speaker_ = std::move(speaker);
  widgets::DescribeSpeakControl(*speakButton_, static_cast<bool>(speaker_), tr("这个成语"), "R");
  speakOnRevealBox_->setEnabled(static_cast<bool>(speaker_));
  speakOnRevealBox_->setToolTip(speaker_ ? QString() : speakButton_->toolTip());
  FollowSpeakable();
}

// Only an answer on show can be spoken: before, the sound would give its pinyin away.
void ReviewDialog::FollowSpeakable() { speakButton_->setEnabled(speaker_ && revealed_ && !session_.Done()); }

void ReviewDialog::SpeakCurrent() {
  if (speakButton_->isEnabled()) speaker_(current_.Idiom, current_.Pinyin);
}

void ReviewDialog::Start(store::NotebookKeeper* keeper) {
  keeper_ = keeper;
  std::vector<std::string> due;
  for (store::DueIdiom& idiom : keeper ? keeper->DueIdioms() : std::vector<store::DueIdiom>())
    due.push_back(std::move(idiom.Idiom));
  session_ = review::ReviewSession(
      std::move(due), keeper ? review::TallyReviews(keeper->ReviewDays(), Today()) : review::ReviewTally());
  ShowCurrent(false);
}

void ReviewDialog::ShowReview(store::NotebookKeeper* keeper) {
  Start(keeper);
  exec();
}

void ReviewDialog::Reveal() {
  if (session_.Done()) return;
  const bool wasRevealed = revealed_;
  ShowCurrent(true);
  if (!wasRevealed && speakOnRevealBox_->isChecked()) SpeakCurrent();
}

void ReviewDialog::GradeCurrent(Grade grade) {
  if (!revealed_ || session_.Done() || !keeper_) return;
  if (!session_.GradeCurrent(*keeper_, grade)) {
    widgets::ShowElided(*headerLabel_, keeper_->Notice());
    return;
  }
  ShowCurrent(false);
}

void ReviewDialog::TakeBackLast() {
  if (!session_.CanTakeBack() || !keeper_) return;
  if (!session_.TakeBackLast(*keeper_)) {
    widgets::ShowElided(*headerLabel_, keeper_->Notice());
    return;
  }
  ShowCurrent(true);
}

void ReviewDialog::ShowCurrent(bool revealed) {
  revealed_ = revealed;
  FollowSpeakable();
  undoButton_->setEnabled(session_.CanTakeBack());
  ShowHeader();
  if (session_.Done()) {
    ShowNothingDue();
    return;
  }
  // Read afresh each time, so that the card is the one on file, after a grade taken back too.
  std::optional<NotebookEntry> entry = keeper_->Entry(session_.Current());
  if (!entry) {
    ShowUnreadable();
    return;
  }
  current_ = writer_ ? writer_(std::move(*entry)) : std::move(*entry);
  idiomLabel_->setText(QString::fromStdString(current_.Idiom));
  pinyinLabel_->setText(revealed ? QString::fromStdString(current_.Pinyin) : QString());
  explanationPane_->setPlainText(revealed ? QString::fromStdString(current_.Explanation) : QString());
  showButton_->setVisible(!revealed);
  for (QPushButton* button : gradeButtons_) button->setVisible(revealed);
  if (revealed) ShowGradeButtons();
  (revealed ? gradeButtons_[2] : showButton_)->setFocus();
}

// The keeper has told why; the header says it too, and the pane whole, and nothing can be graded
// until it is read.
void ReviewDialog::ShowUnreadable() {
  revealed_ = false;
  FollowSpeakable();
  widgets::ShowElided(*headerLabel_, keeper_->Notice());
  idiomLabel_->setText(QString::fromStdString(session_.Current()));
  pinyinLabel_->clear();
  HideAnswer();
  explanationPane_->setPlainText(keeper_->Notice());
}

// A notebook that cannot be read is not an empty one: the pane then gives the reason the keeper
// told, as 成语本 does.
void ReviewDialog::ShowNothingDue() {
  idiomLabel_->setText(tr("没有到期的成语"));
  HideAnswer();
  if (const std::optional<std::int64_t> next = keeper_ ? keeper_->NextDue() : std::nullopt) {
    const QDateTime due = QDateTime::fromMSecsSinceEpoch(*next);
    pinyinLabel_->setText(tr("下一个到期：%1").arg(due.toString("yyyy-MM-dd HH:mm")));
  } else if (!keeper_) {
    pinyinLabel_->setText(tr("本次游戏没有成语本"));
  } else if (keeper_->Notice().isEmpty()) {
    pinyinLabel_->setText(tr("成语本里还没有成语"));
  } else {
    pinyinLabel_->setText(tr("成语本无法使用"));
    explanationPane_->setPlainText(keeper_->Notice());
  }
}

void ReviewDialog::HideAnswer() {
  explanationPane_->clear();
  showButton_->hide();
  for (QPushButton* button : gradeButtons_) button->hide();
  closeButton_->setFocus();
}

void ReviewDialog::ShowHeader() {
  if (session_.CurrentIsRepeat()) {
    widgets::ShowUncut(*headerLabel_, tr("重来的成语再看一遍，这次评分不改复习安排"));
    return;
  }
  const review::ReviewTally& tally = session_.Tally();
  widgets::ShowUncut(*headerLabel_, tr("到期 %1 · 今天已复习 %2 · 连续 %n 天", nullptr, tally.DaysInARow())
                                        .arg(session_.Remaining())
                                        .arg(tally.Today));
}

// Each button names its grade and the interval it would give, from the card as it stands.
void ReviewDialog::ShowGradeButtons() {
  const review::Card& card = current_.Card;
  const std::int64_t now = std::max(keeper_->Now(), card.LastReview.value_or(0));
  const std::array<review::ReviewOutcome, 4> outcomes = review::PreviewReview(card, now);
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const QString name = GradeName(static_cast<Grade>(i + 1));
    const int days = outcomes[i].ScheduledDays;
    // The interval on a line of its own: up to 36500 days, in every language, fits the button's width.
    gradeButtons_[i]->setText(tr("%1\n%n天", nullptr, days).arg(name));
    gradeButtons_[i]->setAccessibleName(tr("%1：%n 天后再复习", nullptr, days).arg(name));
  }
}

std::int64_t ReviewDialog::Today() const { return review::LocalDay(keeper_ ? keeper_->Now() : 0); }

// The focus can only go to a control once the dialog shows.
void ReviewDialog::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  ShowCurrent(revealed_);
}

}  // namespace jadeink::notebook::dialog
