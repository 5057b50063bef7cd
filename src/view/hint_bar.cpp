// The hint line's placement and scrolling.
#include "view/hint_bar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QRegion>
#include <QStyle>
#include <QToolButton>

#include "widgets/fonts.h"
#include "widgets/speak_control.h"

namespace jadeink::view {
namespace {

constexpr int BarWidth = 498;
constexpr int BarHeight = 21;
constexpr int LineTop = 2;
constexpr int StartLeft = 484;
constexpr int ExplanationLeft = 160;
// The speaker fills the bar's height inside the border, at its left end.
constexpr QRect SpeakerRect{1, 1, 19, 19};

}  // namespace

HintBar::HintBar(QWidget* parent)
    : QFrame(parent), hint_(new QLabel(this)), speakButton_(new QToolButton(this)) {
  setFixedSize(BarWidth, BarHeight);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  // The border takes the grey of the game's other frames; the line inside is lime.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
  setPalette(colours);
  setAutoFillBackground(true);
  setFont(widgets::HintFont());
  QPalette lineColours = colours;
  lineColours.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
  hint_->setPalette(lineColours);
  hint_->setTextFormat(Qt::PlainText);
  speakButton_->setObjectName("bSpeak");
  speakButton_->setGeometry(SpeakerRect);
  speakButton_->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
  speakButton_->setAutoRaise(true);
  speakButton_->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys on the board
  connect(speakButton_, &QToolButton::clicked, this, &HintBar::SpeakRequested);
  SetVoice(false, QString());
  PlaceLine(StartLeft);
}

void HintBar::ShowFirstText(const QString& text) {
  if (!showsFirstText_) return;
  hint_->setText(text);
  hint_->adjustSize();
}

void HintBar::ShowExplanation(const QString& text) {
  showsFirstText_ = false;
  record_.reset();
  PlaceLine(ExplanationLeft);
  hint_->setText(text);
  hint_->adjustSize();
  FollowSpeakable();
}

void HintBar::ShowExplanationOf(int record, const IdiomWriting& writing) {
  ShowExplanation(writing.ExplanationLine(record));
  record_ = record;
  FollowSpeakable();
}

void HintBar::SetVoice(bool hasVoice, const QString& key) {
  hasVoice_ = hasVoice;
  speakKey_ = key;
  NameForReaders();
  FollowSpeakable();
}

// The bar's and the speaker's names and the speaker's tooltip, in the language of the moment.
void HintBar::NameForReaders() {
  setAccessibleName(QCoreApplication::translate("HintBar", "提示"));
  widgets::DescribeSpeakControl(*speakButton_, hasVoice_,
                                QCoreApplication::translate("HintBar", "提示行中的成语"), speakKey_);
}

void HintBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) NameForReaders();
  QFrame::changeEvent(event);
}

void HintBar::FollowSpeakable() { speakButton_->setEnabled(hasVoice_ && record_.has_value()); }

void HintBar::Rewrite(const IdiomWriting& writing) {
  setFont(widgets::HintFont());
  if (record_) hint_->setText(writing.ExplanationLine(*record_));
  hint_->adjustSize();
  PlaceLine(hint_->x());
}

void HintBar::Tick() { PlaceLine(hint_->x() < -hint_->width() ? width() : hint_->x() - 1); }

// A child widget paints over its parent's frame; the mask keeps the line inside the border and
// right of the speaker, so that the text slides under them instead of over them.
void HintBar::PlaceLine(int left) {
  hint_->move(left, LineTop);
  const QRect lineArea = contentsRect().adjusted(SpeakerRect.right() + 1 - contentsRect().left(), 0, 0, 0);
  hint_->setMask(QRegion(lineArea.translated(-hint_->pos())));
}

}  // namespace jadeink::view
