// The statistics dialog: its layout on the skinned frame, and the figures put into its charts.
#include "notebook/statistics/statistics_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "notebook/statistics/chart_colours.h"
#include "notebook/statistics/day_bar_chart.h"
#include "notebook/statistics/retention_chart.h"
#include "notebook/statistics/review_calendar.h"
#include "notebook/store/notebook_keeper.h"
#include "review/fsrs.h"
#include "review/local_day.h"
#include "widgets/dialog_button_style.h"
#include "widgets/elided_line.h"
#include "widgets/fonts.h"

namespace jadeink::notebook::statistics {
namespace {

// The layout, in pixels from the frame's top-left corner: as large as the notebook's dialog.
constexpr QSize DialogSize{440, 400};
constexpr QRect CalendarHeadingRect{12, 34, 300, 16};
constexpr QRect CalendarRect{12, 52, 319, 43};
constexpr QRect StreakRect{12, 97, 416, 16};
constexpr QRect DailyHeadingRect{12, 115, 300, 16};
constexpr QRect DailyRect{12, 133, 416, 72};
constexpr QRect ForecastHeadingRect{12, 208, 300, 16};
constexpr QRect ForecastRect{12, 226, 416, 50};
constexpr QRect RetentionHeadingRect{12, 279, 300, 16};
constexpr QRect RetentionRect{12, 297, 416, 48};
constexpr QRect TotalsRect{12, 349, 416, 16};
// The hint ends at x 346, before the close button starts at 353. The button's right edge, 353 + 75
// = 428, lines up with the charts' right edge.
constexpr QRect HintRect{12, 369, 334, 16};
constexpr QRect CloseRect{353, 366, 75, 25};

// Gives a local day number as text through review::DayText, for the texts of the daily and
// forecast bars.
QString DateText(std::int64_t day) { return QString::fromStdString(review::DayText(day)); }

}  // namespace

// Every child is made on Frame(), so the rectangles above place it within the skinned frame. The
// constructor sets no figures: SetFigures or ShowStatistics fills the charts and labels.
StatisticsDialog::StatisticsDialog(QWidget* parent)
    : SkinnedDialog(tr(" 学习统计"), DialogSize, widgets::ReadingFont(12, false),
                    {tr(" 学习统计"), widgets::ReadingFont(12, true), Qt::white}, parent) {
  // The frame owns each heading label, so the pointer MakeHeading returns is not kept.
  MakeHeading(tr("复习日历（过去 53 周）"), CalendarHeadingRect);
  calendar_ = new ReviewCalendar(Frame());
  calendar_->setObjectName("reviewCalendar");
  calendar_->setGeometry(CalendarRect);
  calendar_->setAccessibleName(tr("复习日历"));
  streakLabel_ = new QLabel(Frame());
  streakLabel_->setObjectName("streakLabel");
  streakLabel_->setGeometry(StreakRect);

  MakeHeading(tr("每日复习（过去 30 天）"), DailyHeadingRect);
  // The four series follow grade order. Each daily bar takes its values from GradeCounts::ByGrade
  // in the same order, so index 0 is 重来 and index 3 is 容易 in both places.
  dailyChart_ = new DayBarChart({{tr("重来"), GradeColours[0]},
                                 {tr("困难"), GradeColours[1]},
                                 {tr("良好"), GradeColours[2]},
                                 {tr("容易"), GradeColours[3]}},
                                Frame());
  dailyChart_->setObjectName("dailyChart");
  dailyChart_->setGeometry(DailyRect);
  dailyChart_->setAccessibleName(tr("每日复习"));

  MakeHeading(tr("到期预测（今后 30 天）"), ForecastHeadingRect);
  // There is one series, so each forecast bar carries a single value.
  forecastChart_ = new DayBarChart({{tr("到期"), DueColour}}, Frame());
  forecastChart_->setObjectName("forecastChart");
  forecastChart_->setGeometry(ForecastRect);
  forecastChart_->setAccessibleName(tr("到期预测"));

  // The heading's percentage and the chart's red line both come from review::DesiredRetention, so
  // the target they show agrees.
  MakeHeading(tr("记忆保持（红线：目标 %1）").arg(PercentText(review::DesiredRetention)),
              RetentionHeadingRect);
  retentionChart_ = new RetentionChart(review::DesiredRetention, Frame());
  retentionChart_->setObjectName("retentionChart");
  retentionChart_->setGeometry(RetentionRect);
  retentionChart_->setAccessibleName(tr("记忆保持"));

  totalsLabel_ = new QLabel(Frame());
  totalsLabel_->setObjectName("totalsLabel");
  totalsLabel_->setGeometry(TotalsRect);
  hintLabel_ = new QLabel(Frame());
  hintLabel_->setObjectName("hintLabel");
  hintLabel_->setGeometry(HintRect);
  closeButton_ = new QPushButton(tr("关闭"), Frame());
  closeButton_->setObjectName("closeButton");
  closeButton_->setGeometry(CloseRect);
  closeButton_->setStyleSheet(widgets::DialogButtonStyle);
  // Close accepts the dialog, which ends the exec() that ShowStatistics runs.
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* StatisticsDialog::MakeHeading(const QString& text, QRect geometry) {
  auto* label = new QLabel(text, Frame());
  label->setGeometry(geometry);
  return label;
}

// Without a keeper, the dialog shows empty figures for today's local day, so the charts show
// zeros. Then exec() blocks until the dialog closes.
void StatisticsDialog::ShowStatistics(store::NotebookKeeper* keeper) {
  SetFigures(keeper
                 ? keeper->Statistics()
                 : std::variant<StudyFigures, QString>(StudyFigures(review::LocalDay(store::SystemClock()))));
  exec();
}

// On a read error the charts are redrawn from empty figures for today, so no earlier figures
// linger. The error then replaces the totals line and the hint is cleared. This must come after
// ShowTotals, which writes both labels first.
void StatisticsDialog::SetFigures(const std::variant<StudyFigures, QString>& read) {
  const auto* figures = std::get_if<StudyFigures>(&read);
  const StudyFigures shown = figures ? *figures : StudyFigures(review::LocalDay(store::SystemClock()));
  ShowCalendar(shown);
  ShowRecentReviews(shown);
  ShowForecast(shown);
  ShowRetention(shown);
  ShowTotals(shown);
  if (!figures) {
    widgets::ShowElided(*totalsLabel_, tr("成语本：无法读取（%1）。").arg(std::get<QString>(read)));
    hintLabel_->clear();
  }
}

// The share is worked out once and used in both texts. The visible line counts days through tr's
// %n form, while the accessible description writes the bare numbers followed by 天.
void StatisticsDialog::ShowCalendar(const StudyFigures& figures) {
  calendar_->SetDays(figures.Days, figures.Today);
  const QString share = PercentText(ShareOfDaysWithReview(figures));
  streakLabel_->setText(tr("当前连续 %1 · 最长连续 %2 · 复习日占 %3")
                            .arg(tr("%n 天", nullptr, figures.CurrentStreak()))
                            .arg(tr("%n 天", nullptr, figures.LongestStreak()))
                            .arg(share));
  calendar_->setAccessibleDescription(tr("复习日历：当前连续 %1 天，最长连续 %2 天，复习日占 %3")
                                          .arg(figures.CurrentStreak())
                                          .arg(figures.LongestStreak())
                                          .arg(share));
}

// Oldest on the left, today on the right, as a calendar reads.
void StatisticsDialog::ShowRecentReviews(const StudyFigures& figures) {
  // RecentGrades is indexed by days ago, with 0 being today. The loop counts down so that bars run
  // oldest to newest. With three recent days, indices 2, 1 and 0 give bars for Today-2, Today-1
  // and Today.
  std::vector<DayBarChart::Bar> bars;
  int total = 0;
  for (int daysAgo = RecentDays - 1; daysAgo >= 0; --daysAgo) {
    const GradeCounts& grades = figures.RecentGrades[daysAgo];
    total += grades.Total();
    // The bar's values are the four grade counts. Its text gives the date, the day's total and
    // each grade's count.
    bars.push_back({{grades.ByGrade.begin(), grades.ByGrade.end()},
                    tr("%1：共 %2 次（重来 %3，困难 %4，良好 %5，容易 %6）")
                        .arg(DateText(figures.Today - daysAgo))
                        .arg(grades.Total())
                        .arg(grades.ByGrade[0])
                        .arg(grades.ByGrade[1])
                        .arg(grades.ByGrade[2])
                        .arg(grades.ByGrade[3])});
  }
  dailyChart_->SetBars(std::move(bars));
  // RecentGrades[0] holds today's counts, because the index counts days ago.
  dailyChart_->setAccessibleDescription(
      tr("每日复习：过去 30 天共 %1 次，今天 %2 次").arg(total).arg(figures.RecentGrades[0].Total()));
}

void StatisticsDialog::ShowForecast(const StudyFigures& figures) {
  std::vector<DayBarChart::Bar> bars;
  int total = 0;
  // Forecast is indexed by days ahead, so index 0 is today and the bars run forwards. The same
  // RecentDays bounds this loop and the daily loop.
  for (int daysAhead = 0; daysAhead < RecentDays; ++daysAhead) {
    const int due = figures.Forecast[daysAhead];
    total += due;
    bars.push_back({{due}, tr("%1：到期 %2 个").arg(DateText(figures.Today + daysAhead)).arg(due)});
  }
  forecastChart_->SetBars(std::move(bars));
  forecastChart_->setAccessibleDescription(
      tr("到期预测：今天到期 %1 个（含过期和新的），明天 %2 个，今后 30 天共 %3 个")
          .arg(figures.Forecast[0])
          .arg(figures.Forecast[1])
          .arg(total));
}

// Rows pair RetentionSpans with figures.Retention by index. A span with nothing to count has no
// share: the chart gets it empty and the description reads 无复习可计.
void StatisticsDialog::ShowRetention(const StudyFigures& figures) {
  std::vector<RetentionChart::Row> rows;
  QStringList described;
  for (std::size_t i = 0; i < RetentionSpans.size(); ++i) {
    const std::optional<double> share = figures.Retention[i].Share();
    rows.push_back({tr("%1 天").arg(RetentionSpans[i]), share});
    described << tr("%1 天 %2").arg(RetentionSpans[i]).arg(share ? PercentText(share) : tr("无复习可计"));
  }
  retentionChart_->SetRows(std::move(rows));
  retentionChart_->setAccessibleDescription(
      tr("记忆保持：%1；目标 %2").arg(described.join(tr("，")), PercentText(review::DesiredRetention)));
}

void StatisticsDialog::ShowTotals(const StudyFigures& figures) {
  widgets::ShowUncut(*totalsLabel_, tr("见过 %1 个成语 · 复习过 %2 个 · 长期记住 %3 个")
                                        .arg(figures.Met)
                                        .arg(figures.Reviewed)
                                        .arg(figures.Mature));
  // There are three cases. Any review day clears the hint. No idiom met asks the player to clear
  // idioms first. Idioms met but none reviewed point to the review. For example, Met 5 with no
  // review days gives the last message.
  if (!figures.Days.empty())
    hintLabel_->clear();
  else if (figures.Met == 0)
    hintLabel_->setText(tr("还没有记录：先消去成语，再用 游戏 → 复习。"));
  else
    hintLabel_->setText(tr("还没有复习：用 游戏 → 复习 复习到期的成语。"));
}

}  // namespace jadeink::notebook::statistics
