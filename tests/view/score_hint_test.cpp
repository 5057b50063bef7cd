// The score box running after the score, its digits, and the scrolling hint line.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <set>

#include "view/hint_bar.h"
#include "view/idiom_writing.h"
#include "view/score_box.h"
#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::PreparedImages;

// Ticks towards `score` until the box stops changing; returns the values shown along the way.
std::vector<int> TickUntilStill(ScoreBox& box, int score) {
  std::vector<int> shown;
  while (box.Tick(score)) shown.push_back(box.DisplayedScore());
  return shown;
}

struct TickCase {
  int start;
  int score;
  std::vector<int> shown;
};

TEST(ScoreBox, RunsAfterTheScoreByTensThenOnes) {
  const TickCase cases[] = {
      {0, 12, {10, 11, 12}},  {0, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, 10, {10}},          {25, 0, {0}},  // a new game: down at once
      {20, 41, {30, 40, 41}},
  };
  for (const TickCase& tick : cases) {
    SCOPED_TRACE(tick.score);
    ScoreBox box(PreparedImages());
    TickUntilStill(box, tick.start);
    EXPECT_EQ(TickUntilStill(box, tick.score), tick.shown);
    EXPECT_FALSE(box.Tick(tick.score));  // unchanged: no repaint
  }
}

// The 20-pixel columns of the box from x = 2, each against the digit image it should show.
void ExpectDigits(const ScoreBox& box, const std::vector<int>& digits) {
  for (std::size_t k = 0; k < digits.size(); ++k) {
    SCOPED_TRACE(k);
    const int x = 2 + 20 * static_cast<int>(k);
    const int width = std::min(20, 104 - x);
    EXPECT_EQ(box.Surface().copy(x, 2, width, 27), PreparedImages().Digit(digits[k]).copy(0, 0, width, 27));
  }
}

TEST(ScoreBox, DrawsFiveDigitsAtTwentyPixelSteps) {
  ScoreBox box(PreparedImages());
  ASSERT_EQ(box.size(), QSize(104, 31));
  ExpectDigits(box, {0, 0, 0, 0, 0});
  EXPECT_EQ(box.Surface().pixel(0, 0) & 0xFFFFFF, 0u);
  TickUntilStill(box, 1234);
  ExpectDigits(box, {0, 1, 2, 3, 4});
}

TEST(ScoreBox, ASixthDigitShowsItsFirstTwoColumns) {
  ScoreBox box(PreparedImages());
  TickUntilStill(box, 123456);
  ExpectDigits(box, {1, 2, 3, 4, 5, 6});
}

TEST(HintBar, ScrollsLeftAndComesBackInAtTheRightEdge) {
  HintBar bar;
  bar.ShowFirstText(QString::fromUtf8("翰墨方阵  notice"));
  QLabel* line = bar.lHint();
  ASSERT_EQ(bar.size(), QSize(498, 21));
  EXPECT_EQ(line->pos(), QPoint(484, 2));
  bar.Tick();
  EXPECT_EQ(line->x(), 483);

  bar.ShowExplanation(QString::fromUtf8("一心一意 yī xīn yī yì 形容专心"));
  EXPECT_EQ(line->pos(), QPoint(160, 2));
  EXPECT_EQ(line->text(), QString::fromUtf8("一心一意 yī xīn yī yì 形容专心"));
  bar.ShowFirstText(QString::fromUtf8("翰墨方陣  notice"));  // a new translation covers no later text
  EXPECT_EQ(line->text(), QString::fromUtf8("一心一意 yī xīn yī yì 形容专心"));
  const int width = line->width();
  EXPECT_GT(width, 100);
  for (int tick = 0; tick < 160 + width; ++tick) bar.Tick();
  EXPECT_EQ(line->x(), -width);
  bar.Tick();
  EXPECT_EQ(line->x(), -width - 1);
  bar.Tick();
  EXPECT_EQ(line->x(), 498);
  EXPECT_EQ(line->y(), 2);
}

// The line enters under the right border and leaves under the left one; it never paints over them.
TEST(HintBar, TheLineStaysInsideTheBorder) {
  HintBar bar;
  bar.ShowFirstText(QString::fromUtf8("翰墨方阵翰墨方阵翰墨方阵翰墨方阵"));
  const auto borderRows = [&bar](int column) {
    const QImage image = bar.grab().toImage();
    std::set<QRgb> shades;
    for (int y = 0; y < image.height(); ++y) shades.insert(image.pixel(column, y) & 0xFFFFFF);
    return shades;
  };
  const std::set<QRgb> grey{0x7F7F7F};
  for (int tick = 0; tick < 14; ++tick) bar.Tick();  // the text now crosses the right border
  EXPECT_EQ(borderRows(497), grey);
  bar.ShowExplanation(QString::fromUtf8("一心一意 yī xīn yī yì"));
  for (int tick = 0; tick < 170; ++tick) bar.Tick();  // and now the left one
  ASSERT_LT(bar.lHint()->x(), 0);
  ASSERT_GT(bar.lHint()->x() + bar.lHint()->width(), 0);
  EXPECT_EQ(borderRows(0), grey);
}

// The speaker speaks only an idiom's line, and only with the voice; without it, it says which
// package brings the voice. The line slides under it, never over it.
TEST(HintBar, TheSpeakerSpeaksTheIdiomShownWhenThereIsAVoice) {
  HintBar bar;
  bar.ShowFirstText(QString::fromUtf8("翰墨方阵"));
  QToolButton* speaker = bar.findChild<QToolButton*>("bSpeak");
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(speaker->accessibleName(), QString::fromUtf8("朗读"));
  EXPECT_FALSE(speaker->isEnabled());
  EXPECT_TRUE(speaker->toolTip().contains("espeak-ng")) << speaker->toolTip().toStdString();
  const IdiomWriting writing(testing::ListTable().Table());
  bar.ShowExplanationOf(0, writing);
  EXPECT_FALSE(speaker->isEnabled());
  bar.SetVoice(true, "F3");
  EXPECT_TRUE(speaker->isEnabled());
  EXPECT_TRUE(speaker->toolTip().contains("F3")) << speaker->toolTip().toStdString();
  EXPECT_EQ(speaker->accessibleDescription(), speaker->toolTip());
  QSignalSpy asked(&bar, &HintBar::SpeakRequested);
  speaker->click();
  EXPECT_EQ(asked.count(), 1);
  bar.ShowExplanation(QString::fromUtf8("没有奖励了"));
  EXPECT_FALSE(speaker->isEnabled());
  for (int tick = 0; tick < 150; ++tick) bar.Tick();  // the line's start is under the speaker
  ASSERT_LT(bar.lHint()->x(), speaker->geometry().right());
  const QRect shown = bar.lHint()->mask().boundingRect().translated(bar.lHint()->pos());
  EXPECT_GT(shown.left(), speaker->geometry().right());
}

}  // namespace
}  // namespace jadeink::view
