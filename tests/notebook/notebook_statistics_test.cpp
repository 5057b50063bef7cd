// The statistics' figures over small notebooks with a hand-made history, by local calendar day.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <variant>

#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_opening.h"
#include "review/local_day.h"
#include "zone_scope.h"

namespace jadeink::notebook::store {
namespace {

using review::Grade;

constexpr std::int64_t Hour = 3600'000;
// Berlin, the day after clocks went forward (the day before has 23 hours): the last 30 days span
// winter and summer time.
constexpr char Zone[] = "Europe/Berlin";
constexpr std::int64_t Today = 20542;  // 2026-03-30

// A clearing (no grade) or a grade of `idiom` at `hour` local time, `daysAgo` days before today.
struct Event {
  const char* idiom;
  int daysAgo;
  double hour;
  std::optional<Grade> grade;
};

// A card's due time set by hand, `daysAhead` days after today at `hour`; or its state and stability.
struct CardChange {
  const char* idiom;
  const char* assignment;
  QVariant value;
};

std::int64_t LocalTime(int daysAgo, double hour) {
  return review::LocalDayStart(Today - daysAgo) + static_cast<std::int64_t>(hour * Hour);
}

const std::optional<double> None;

struct Case {
  const char* name;
  std::vector<Event> history;
  std::vector<CardChange> changes;
  std::array<int, 3> totals;      // met, reviewed, mature
  std::array<int, 2> streaks;     // current, longest
  std::vector<int> recentTotals;  // from today back, as far as given
  std::array<std::optional<double>, 3> retention;
  std::vector<int> forecast;  // from today on, as far as given, the rest 0; none: not checked
};

// Makes the notebook's history through the database's own clearings and grades, then changes
// the cards by hand where the case says.
void Make(const QString& path, const std::vector<Event>& history,
          const std::vector<CardChange>& changes = {}) {
  {
    auto opened = NotebookDatabase::Open(path, Access::Play, LocalTime(60, 0));
    auto& database = std::get<std::unique_ptr<NotebookDatabase>>(opened);
    for (const Event& event : history) {
      const std::int64_t time = LocalTime(event.daysAgo, event.hour);
      if (event.grade)
        ASSERT_TRUE(
            std::holds_alternative<review::WrittenGrade>(database->Grade(event.idiom, *event.grade, time)));
      else
        ASSERT_EQ(database->Record({event.idiom, "", "", 1}, time), std::nullopt);
    }
  }
  QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "changes");
  database.setDatabaseName(path);
  ASSERT_TRUE(database.open());
  for (const CardChange& change : changes) {
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE idioms SET %1 WHERE idiom = ?").arg(change.assignment));
    query.addBindValue(change.value);
    query.addBindValue(QString::fromUtf8(change.idiom));
    ASSERT_TRUE(query.exec());
  }
  database.close();
  database = QSqlDatabase();
  QSqlDatabase::removeDatabase("changes");
}

QVariant DueIn(int daysAhead, double hour) { return static_cast<qlonglong>(LocalTime(-daysAhead, hour)); }

TEST(NotebookStatistics, FiguresOfAHandMadeHistory) {
  const testing::ZoneScope zone(Zone);
  const Case cases[] = {
      {"no idioms", {}, {}, {0, 0, 0}, {0, 0}, {0}, {None, None, None}, {0}},
      {"a run up to today over a gap, and a review at 23:30 in winter",
       {{"甲乙丙丁", 9, 9, {}},
        {"甲乙丙丁", 8, 23.5, Grade::Good},  // 22:30 UTC: summer's offset would move it a day on
        {"甲乙丙丁", 6, 12, Grade::Good},
        {"甲乙丙丁", 5, 12, Grade::Again},
        {"甲乙丙丁", 4, 12, Grade::Good},
        {"甲乙丙丁", 1, 0.5, Grade::Hard},
        {"甲乙丙丁", 0, 8, Grade::Good},
        {"甲乙丙丁", 0, 9, Grade::Easy}},
       {},
       {1, 1, 0},
       {2, 3},
       {2, 1, 0, 0, 1, 1, 1, 0, 1, 0},
       // The 23:30 review is its card's first, and 08:00 to 09:00 is less than a day: 4 of 5.
       {0.8, 0.8, 0.8},
       {}},
      {"a run up to yesterday, today without a review yet",
       {{"甲乙丙丁", 5, 9, {}},
        {"甲乙丙丁", 3, 12, Grade::Good},
        {"甲乙丙丁", 2, 12, Grade::Good},
        {"甲乙丙丁", 1, 22.9, Grade::Again}},  // the 23-hour day's last hour
       {},
       {1, 1, 0},
       {3, 3},
       {0, 1, 1, 1},
       {0.5, 0.5, 0.5},
       {}},
      {"the longest run more than a year ago, before the calendar's first day",
       {{"甲乙丙丁", 402, 9, {}},
        {"甲乙丙丁", 401, 9, Grade::Good},
        {"甲乙丙丁", 400, 9, Grade::Good},
        {"甲乙丙丁", 399, 23.9, Grade::Good},
        {"甲乙丙丁", 398, 0.1, Grade::Good},
        {"甲乙丙丁", 0, 9, Grade::Good}},  // recalled after 398 days: held for the long term
       {},
       {1, 1, 1},
       {1, 4},
       {1},
       {1.0, 1.0, 1.0},
       {}},
      {"only first reviews in the last week: retention with and without reviews",
       {{"甲乙丙丁", 45, 9, {}},
        {"天地玄黄", 45, 9, {}},
        {"天地玄黄", 44, 9, Grade::Good},
        {"天地玄黄", 20, 9, Grade::Hard},  // 24 days on: stability 21.9, held for the long term
        {"甲乙丙丁", 2, 9, Grade::Again}},
       {},
       {2, 2, 1},
       {0, 1},
       {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {None, 1.0, 1.0},
       {}},
      {"the forecast's first day holds the overdue and the new idioms",
       {{"甲乙丙丁", 3, 9, {}},  // new, due since its clearing
        {"天地玄黄", 0, 7, {}},  // new today
        {"一心一意", 2, 9, {}},
        {"子丑寅卯", 2, 9, {}},
        {"安邦定国", 2, 9, {}},
        {"国泰民安", 2, 9, {}}},
       {{"一心一意", "due = ?", DueIn(0, 23.99)},
        {"子丑寅卯", "due = ?", DueIn(1, 0)},
        {"安邦定国", "due = ?", DueIn(29, 12)},
        {"国泰民安", "due = ?", DueIn(30, 0)}},
       {6, 0, 0},
       {0, 0},
       {0},
       {None, None, None},
       {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"held for the long term: under review with a stability of 21 days or more",
       {{"甲乙丙丁", 3, 9, {}}, {"天地玄黄", 3, 9, {}}, {"一心一意", 3, 9, {}}},
       {{"甲乙丙丁", "state = 2, stability = ?", 21.0},
        {"天地玄黄", "state = 2, stability = ?", 20.99},
        {"一心一意", "state = 3, stability = ?", 40.0}},
       {3, 0, 1},
       {0, 0},
       {0},
       {None, None, None},
       {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const QTemporaryDir folder;
    const QString path = NotebookPath(folder.path());
    Make(path, test.history, test.changes);
    const auto read = ReadStatistics(folder.path(), LocalTime(0, 12));
    ASSERT_TRUE(std::holds_alternative<StudyFigures>(read)) << std::get<QString>(read).toStdString();
    const StudyFigures& figures = std::get<StudyFigures>(read);
    EXPECT_EQ(figures.Today, Today);
    EXPECT_EQ((std::array{figures.Met, figures.Reviewed, figures.Mature}), test.totals);
    EXPECT_EQ((std::array{figures.CurrentStreak(), figures.LongestStreak()}), test.streaks);
    for (std::size_t i = 0; i < RecentDays; ++i)
      EXPECT_EQ(figures.RecentGrades[i].Total(), i < test.recentTotals.size() ? test.recentTotals[i] : 0)
          << i << " days ago";
    for (std::size_t i = 0; i < RetentionSpans.size(); ++i) {
      ASSERT_EQ(figures.Retention[i].Share().has_value(), test.retention[i].has_value()) << RetentionSpans[i];
      if (test.retention[i]) {
        EXPECT_DOUBLE_EQ(*figures.Retention[i].Share(), *test.retention[i]);
      }
    }
    for (std::size_t i = 0; i < (test.forecast.empty() ? 0 : RecentDays); ++i)
      EXPECT_EQ(figures.Forecast[i], i < test.forecast.size() ? test.forecast[i] : 0)
          << "in " << i << " days";
  }
}

TEST(NotebookStatistics, CountsTheGradesOfEachDayAndNoNotebookIsEmpty) {
  const testing::ZoneScope zone(Zone);
  const QTemporaryDir folder;
  const auto none = ReadStatistics(folder.path(), LocalTime(0, 12));
  EXPECT_EQ(std::get<StudyFigures>(none).Met, 0);
  EXPECT_FALSE(QFileInfo::exists(NotebookPath(folder.path())));
  Make(NotebookPath(folder.path()), {{"甲乙丙丁", 3, 9, {}},
                                     {"甲乙丙丁", 1, 9, Grade::Again},
                                     {"甲乙丙丁", 1, 10, Grade::Hard},
                                     {"甲乙丙丁", 1, 11, Grade::Hard},
                                     {"甲乙丙丁", 1, 12, Grade::Easy}});
  const auto read = ReadStatistics(folder.path(), LocalTime(0, 12));
  const GradeCounts& yesterday = std::get<StudyFigures>(read).RecentGrades[1];
  EXPECT_EQ(yesterday.ByGrade, (std::array<int, 4>{1, 2, 0, 1}));
}

}  // namespace
}  // namespace jadeink::notebook::store
