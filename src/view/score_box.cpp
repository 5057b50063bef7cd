// The running score and its digit drawing.
#include "view/score_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstdio>

#include "view/board_accessible.h"
#include "view/tile_painter.h"

namespace jadeink::view {
namespace {

constexpr int BoxWidth = 104;
constexpr int BoxHeight = 31;
constexpr int DigitMargin = 2;
constexpr int BigStep = 10;
constexpr int SmallStep = 1;

}  // namespace

ScoreBox::ScoreBox(const BeadImages& images, QWidget* parent)
    : QWidget(parent), images_(images), surface_(BlankImage(BoxWidth, BoxHeight, images.Ratio())) {
  InstallBoardAccessibility();
  setFixedSize(BoxWidth, BoxHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.fill(Qt::black);
  pbScorePaint();
}

bool ScoreBox::Tick(int score) {
  const int before = displayedScore_;
  if (displayedScore_ > score) {
    displayedScore_ = score;
  } else if (displayedScore_ < score) {
    // While more than 9 behind it climbs by 10, else by 1, so it never overshoots: from 3 towards
    // 20 it goes 13, then 14 up to 20.
    displayedScore_ += score > displayedScore_ + 9 ? BigStep : SmallStep;
  }
  // An unchanged value (already equal) draws nothing and reports false.
  if (displayedScore_ == before) return false;
  pbScorePaint();
  if (displayedScore_ == score) NotifyScoreChanged(*this);  // not at every step of the run
  return true;
}

void ScoreBox::ShowAtOnce(int score) {
  displayedScore_ = score;
  pbScorePaint();
  NotifyScoreChanged(*this);
}

void ScoreBox::pbScorePaint() {
  char text[16];
  // "%05d" pads to at least five figures: 42 becomes "00042", so length is 5 until the score
  // passes 99999.
  const int length = std::snprintf(text, sizeof text, "%05d", displayedScore_);
  QPainter painter(&surface_);
  // From the last figure to the first, as the digits may run past the box's right edge.
  for (int k = length - 1; k >= 0; --k) {
    // Each figure's image goes at x = 2 + DigitWidth * k, over what the previous value left there.
    painter.drawImage(DigitMargin + DigitWidth * k, DigitMargin, images_.Digit(text[k] - '0'));
  }
  painter.end();
  repaint();
}

void ScoreBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = surface_.devicePixelRatio();
  const QRect area = event->rect();
  // surface_ holds device pixels, so the logical area is scaled by the ratio: at ratio 2, area
  // (10, 0, 4, 31) reads source (20, 0, 8, 62).
  painter.drawImage(area, surface_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace jadeink::view
