// The statistics' charts drawn offscreen at 1x and 2x, checked in the pixels that show the figures,
// and the dialog's texts for the figures, an empty notebook and one that cannot be read.
#include "notebook/statistics/statistics_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QToolTip>

#include "notebook/statistics/chart_colours.h"
#include "notebook/statistics/day_bar_chart.h"
#include "notebook/statistics/retention_chart.h"
#include "notebook/statistics/review_calendar.h"

namespace jadeink::notebook::statistics {
namespace {

// Every pixel check runs at both scales, so drawing that uses logical coordinates correctly must
// give the same colours at 1x and at 2x.
constexpr int Scales[] = {1, 2};

// The widget drawn into an image at `scale` times its size.
QImage Drawn(QWidget& widget, int scale) {
  // The image is sized in device pixels and given the scale as its pixel ratio, so render() draws
  // in logical coordinates. The magenta fill matches none of the chart colours, so any pixel the
  // widget leaves undrawn fails the check.
  QImage image(widget.size() * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

// The colour at the logical point, at the image's scale.
QColor At(const QImage& image, QPoint point) {
  // Reads the middle of the scale-by-scale block behind one logical pixel: at scale 2 the point
  // (3, 4) reads device pixel (7, 9). At scale 1 the offset is 0, so the point itself is read.
  const int scale = static_cast<int>(image.devicePixelRatio());
  return image.pixelColor(point * scale + QPoint(scale / 2, scale / 2));
}

// A point `fraction` of the way up the rectangle, at its middle.
QPoint Up(const QRect& rect, double fraction) {
  // Measured from rect.bottom(), which for a rectangle at top 0 and height 80 is 79. A fraction of
  // 0.25 gives y = 79 - 20 = 59, with the product truncated.
  return QPoint(rect.center().x(), rect.bottom() - static_cast<int>(rect.height() * fraction));
}

TEST(StatisticsCharts, DayBarsStackTheGradesAndScaleToTheTallest) {
  DayBarChart chart(
      {{"a", GradeColours[0]}, {"b", GradeColours[1]}, {"c", GradeColours[2]}, {"d", GradeColours[3]}});
  chart.resize(160, 80);
  // Each bar gives its count per grade, Again to Easy, and its hover text. Bars 0 and 2 both total
  // 2 and are the tallest. Bar 3 totals 1, so it is half their height. Bar 1 has nothing to draw.
  chart.SetBars(
      {{{1, 0, 0, 1}, "two"}, {{0, 0, 0, 0}, "none"}, {{0, 2, 0, 0}, "hard"}, {{0, 0, 1, 0}, "half"}});
  for (const int scale : Scales) {
    SCOPED_TRACE(scale);
    const QImage image = Drawn(chart, scale);
    // Bar 0 holds one Again and one Easy. Its lower half is Again and its upper half is Easy, so
    // the stack runs in grade order from the bottom.
    EXPECT_EQ(At(image, Up(chart.BarSlot(0), 0.25)), GradeColours[0]) << "Again at the bottom";
    EXPECT_EQ(At(image, Up(chart.BarSlot(0), 0.75)), GradeColours[3]) << "Easy on top";
    EXPECT_EQ(At(image, Up(chart.BarSlot(1), 0.1)), PaperColour);
    EXPECT_EQ(At(image, Up(chart.BarSlot(2), 0.95)), GradeColours[1]) << "the tallest fills the height";
    EXPECT_EQ(At(image, Up(chart.BarSlot(3), 0.4)), GradeColours[2]);
    EXPECT_EQ(At(image, Up(chart.BarSlot(3), 0.6)), PaperColour) << "half as tall";
  }
  EXPECT_EQ(chart.BarAt(chart.BarSlot(2).center()), 2);
  // The corner lies in no bar's slot, so BarAt answers -1.
  EXPECT_EQ(chart.BarAt(QPoint(0, 0)), -1);
}

TEST(StatisticsCharts, DayBarsShowTheDayOnHover) {
  DayBarChart chart({{"a", DueColour}});
  chart.resize(160, 60);
  chart.SetBars({{{1}, "first"}, {{3}, "second"}});
  chart.show();
  // A ToolTip help event at bar 1's centre stands for the mouse resting there. The chart answers
  // it with that bar's text.
  QHelpEvent hover(QEvent::ToolTip, chart.BarSlot(1).center(), chart.mapToGlobal(chart.BarSlot(1).center()));
  QCoreApplication::sendEvent(&chart, &hover);
  EXPECT_EQ(QToolTip::text(), "second");
  // Hidden so that the tooltip does not reach later tests.
  QToolTip::hideText();
}

TEST(StatisticsCharts, TheCalendarShadesEachDayAndFramesToday) {
  ReviewCalendar calendar;
  calendar.resize(calendar.sizeHint());
  const std::int64_t today = 20'800;  // a Thursday: the last column ends three days on, blank
  // Days are numbered and paired with their review counts. The day 400 back lies outside the
  // calendar, so its 50 reviews do not set the scale. The busiest shown day is today with 8, so 4
  // of 8 gives shade 2 and 1 gives shade 1.
  calendar.SetDays({{today, 8}, {today - 1, 1}, {today - 7, 4}, {today - 400, 50}}, today);
  EXPECT_TRUE(calendar.CellRect(today + 1).isEmpty());
  EXPECT_TRUE(calendar.CellRect(today - 400).isEmpty()) << "before the 53 weeks";
  for (const int scale : Scales) {
    SCOPED_TRACE(scale);
    const QImage image = Drawn(calendar, scale);
    EXPECT_EQ(At(image, calendar.CellRect(today).center()), CalendarShades[4]) << "the busiest day";
    // The pixel just above and left of today's cell belongs to the frame drawn around it.
    EXPECT_EQ(At(image, calendar.CellRect(today).topLeft() - QPoint(1, 1)), TodayColour);
    EXPECT_EQ(At(image, calendar.CellRect(today - 1).center()), CalendarShades[1]);
    EXPECT_EQ(At(image, calendar.CellRect(today - 7).center()), CalendarShades[2]);
    EXPECT_EQ(At(image, calendar.CellRect(today - 2).center()), CalendarShades[0]);
    // A week earlier is the same weekday, so it shares a row. Weeks run as columns.
    EXPECT_EQ(calendar.CellRect(today - 7).top(), calendar.CellRect(today).top()) << "a row a weekday";
  }
  // ShadeIndex maps a count against the busiest count: 0 is always shade 0, 1 of 10 gives 1, 3 of
  // 10 gives 2, and the busiest gives the top shade, 4.
  EXPECT_EQ(ShadeIndex(0, 10), 0);
  EXPECT_EQ(ShadeIndex(1, 10), 1);
  EXPECT_EQ(ShadeIndex(3, 10), 2);
  EXPECT_EQ(ShadeIndex(10, 10), 4);
}

TEST(StatisticsCharts, RetentionBarsReachTheirShareAndTheAimIsMarked) {
  // The argument is the aim, 90 %, which the chart marks at AimX.
  RetentionChart chart(0.9);
  chart.resize(300, 60);
  // Each row has a label and a share of reviews remembered. With no share (nullopt), only the
  // empty track is drawn.
  chart.SetRows({{"7", 0.5}, {"30", std::nullopt}, {"365", 1.0}});
  for (const int scale : Scales) {
    SCOPED_TRACE(scale);
    const QImage image = Drawn(chart, scale);
    const QRect half = chart.BarRect(0);
    // At share 0.5, a quarter of the way in is filled and three quarters of the way in is still
    // track.
    EXPECT_EQ(At(image, QPoint(half.left() + half.width() / 4, half.center().y())), GradeColours[2]);
    EXPECT_EQ(At(image, QPoint(half.left() + half.width() * 3 / 4, half.center().y())), CalendarShades[0]);
    EXPECT_EQ(At(image, chart.BarRect(1).center()), CalendarShades[0]) << "no review to count";
    EXPECT_EQ(At(image, QPoint(chart.BarRect(2).right() - 1, chart.BarRect(2).center().y())),
              GradeColours[2]);
    // The aim is marked just above the bars, at the x of 90 % along them.
    EXPECT_EQ(At(image, QPoint(chart.AimX(), chart.BarRect(1).top() - 1)), TodayColour);
  }
}

QString Description(const StatisticsDialog& dialog, const char* chart) {
  return dialog.findChild<QWidget*>(chart)->accessibleDescription();
}

QString Text(const StatisticsDialog& dialog, const char* label) {
  return dialog.findChild<QLabel*>(label)->text();
}

// The figures are built so each description's numbers can be checked by hand.
TEST(StatisticsDialogTest, DescribesTheFiguresForAScreenReader) {
  StudyFigures figures(20'800);
  figures.Met = 12;
  figures.Reviewed = 9;
  figures.Mature = 2;
  figures.Days = {{20'800, 5}, {20'799, 7}, {20'797, 1}};
  // The daily total of 12 comes from these recent grades, 5 today and 7 yesterday, not from Days.
  // Days would give 13.
  figures.RecentGrades[0][review::Grade::Good] = 5;
  figures.RecentGrades[1][review::Grade::Again] = 7;
  figures.Forecast[0] = 4;
  figures.Forecast[1] = 2;
  figures.Forecast[9] = 1;
  // Retention pairs give 3 of 4 as 75.0 % and 9 of 10 as 90.0 %. The empty pair for 365 days has
  // no reviews to count.
  figures.Retention = {{{3, 4}, {9, 10}, {}}};
  StatisticsDialog dialog;
  dialog.SetFigures(figures);
  // The forecast total of 7 is 4 + 2 + 1 over the days it covers. The calendar's streaks of 2 are
  // days 20'799 and 20'800. The 75.0 % matches 3 review days out of the 4 from 20'797 to today.
  EXPECT_EQ(Description(dialog, "dailyChart"), "每日复习：过去 30 天共 12 次，今天 5 次");
  EXPECT_EQ(Description(dialog, "forecastChart"),
            "到期预测：今天到期 4 个（含过期和新的），明天 2 个，今后 30 天共 7 个");
  EXPECT_EQ(Description(dialog, "retentionChart"),
            "记忆保持：7 天 75.0 %，30 天 90.0 %，365 天 无复习可计；目标 90.0 %");
  EXPECT_EQ(Description(dialog, "reviewCalendar"), "复习日历：当前连续 2 天，最长连续 2 天，复习日占 75.0 %");
  EXPECT_EQ(Text(dialog, "totalsLabel"), "见过 12 个成语 · 复习过 9 个 · 长期记住 2 个");
  for (const char* name : {"reviewCalendar", "dailyChart", "forecastChart", "retentionChart"})
    EXPECT_FALSE(dialog.findChild<QWidget*>(name)->accessibleName().isEmpty()) << name;
}

TEST(StatisticsDialogTest, AnEmptyNotebookSaysHowToFillItAndAFailureSaysWhy) {
  StatisticsDialog dialog;
  dialog.SetFigures(StudyFigures(20'800));
  EXPECT_EQ(Text(dialog, "totalsLabel"), "见过 0 个成语 · 复习过 0 个 · 长期记住 0 个");
  EXPECT_TRUE(Text(dialog, "hintLabel").startsWith("还没有记录")) << Text(dialog, "hintLabel").toStdString();
  EXPECT_EQ(Description(dialog, "dailyChart"), "每日复习：过去 30 天共 0 次，今天 0 次");
  // The QString overload shows a failure in the totals line and empties the hint. The chart
  // descriptions fall back to zero counts.
  dialog.SetFigures(QString("disk I/O error"));
  EXPECT_EQ(Text(dialog, "totalsLabel"), "成语本：无法读取（disk I/O error）。");
  EXPECT_TRUE(Text(dialog, "hintLabel").isEmpty());
  EXPECT_EQ(Description(dialog, "dailyChart"), "每日复习：过去 30 天共 0 次，今天 0 次");

  // SQLite's text may be longer than the line: the line is cut and the whole is in its tooltip, until
  // figures come again.
  const QString reason = QString("database disk image is malformed ").repeated(6);
  dialog.SetFigures(reason);
  const QLabel& totals = *dialog.findChild<QLabel*>("totalsLabel");
  // The long reason is elided with an ellipsis so that it fits the label's width. The whole text
  // stays in the tooltip.
  EXPECT_TRUE(totals.text().endsWith(QChar(0x2026))) << totals.text().toStdString();
  EXPECT_LE(totals.fontMetrics().horizontalAdvance(totals.text()), totals.contentsRect().width());
  EXPECT_TRUE(totals.toolTip().contains("成语本：无法读取（" + reason + "）。"))
      << totals.toolTip().toStdString();
  // Fresh figures clear the failure's tooltip and accessible name.
  dialog.SetFigures(StudyFigures(20'800));
  EXPECT_TRUE(totals.toolTip().isEmpty());
  EXPECT_TRUE(totals.accessibleName().isEmpty());
}

}  // namespace
}  // namespace jadeink::notebook::statistics
