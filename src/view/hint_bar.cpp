// The hint line's placement and scrolling.
#include "view/hint_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QRegion>

#include "widgets/fonts.h"

namespace jadeink::view {
namespace {

constexpr int BarWidth = 498;
constexpr int BarHeight = 21;
constexpr int LineTop = 2;
constexpr int StartLeft = 484;
constexpr int ExplanationLeft = 160;

}  // namespace

HintBar::HintBar(const QString& initialText, QWidget* parent) : QFrame(parent), hint_(new QLabel(this)) {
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
  setAccessibleName(QCoreApplication::translate("HintBar", "提示"));
  hint_->setTextFormat(Qt::PlainText);
  hint_->setText(initialText);
  hint_->adjustSize();
  PlaceLine(StartLeft);
}

void HintBar::ShowExplanation(const QString& text) {
  record_.reset();
  PlaceLine(ExplanationLeft);
  hint_->setText(text);
  hint_->adjustSize();
}

void HintBar::ShowExplanationOf(int record, const IdiomWriting& writing) {
  ShowExplanation(writing.ExplanationLine(record));
  record_ = record;
}

void HintBar::Rewrite(const IdiomWriting& writing) {
  setFont(widgets::HintFont());
  if (record_) hint_->setText(writing.ExplanationLine(*record_));
  hint_->adjustSize();
  PlaceLine(hint_->x());
}

void HintBar::Tick() { PlaceLine(hint_->x() < -hint_->width() ? width() : hint_->x() - 1); }

// A child widget paints over its parent's frame; the mask keeps the line inside the border, so
// that the text slides under it at both ends instead of breaking it.
void HintBar::PlaceLine(int left) {
  hint_->move(left, LineTop);
  hint_->setMask(QRegion(contentsRect().translated(-hint_->pos())));
}

}  // namespace jadeink::view
