// The statistics' figures from SQL over the cards and the review log: counts and sums, so that a
// notebook of years of reviews is never read row by row.
#include <QVariant>

#include "notebook/store/notebook_database.h"
#include "notebook/store/run_statement.h"
#include "review/local_day.h"

namespace jadeink::notebook::store {
namespace {

qlonglong Long(std::int64_t value) { return static_cast<qlonglong>(value); }

std::optional<QString> ReadTotals(QSqlQuery& query, int version, StudyFigures& figures) {
  const std::optional<QString> failure =
      version >= 2
          ? Run(query, "SELECT count(*), count(last_review), total(state = ? AND stability >= ?) FROM idioms",
                {static_cast<int>(review::CardState::Review), MatureStability})
          : Run(query, "SELECT count(*), 0, 0 FROM idioms", {});
  if (failure) return failure;
  if (!query.next()) return query.lastError().text();
  figures.Met = query.value(0).toInt();
  figures.Reviewed = query.value(1).toInt();
  figures.Mature = query.value(2).toInt();
  return std::nullopt;
}

// The idioms due before the end of each day, counted through the due index; each day's bar is the
// difference from the day before. A version-1 notebook's idioms are new cards, all due at once.
std::optional<QString> ReadForecast(QSqlQuery& query, int version, StudyFigures& figures) {
  if (version < 2) {
    figures.Forecast[0] = figures.Met;
    return std::nullopt;
  }
  if (!query.prepare("SELECT count(*) FROM idioms WHERE due < ?")) return query.lastError().text();
  int before = 0;
  for (int i = 0; i < RecentDays; ++i) {
    query.bindValue(0, Long(review::LocalDayStart(figures.Today + i + 1)));
    if (!query.exec() || !query.next()) return query.lastError().text();
    const int dueByEnd = query.value(0).toInt();
    figures.Forecast[i] = dueByEnd - before;
    before = dueByEnd;
  }
  return std::nullopt;
}

// By quarter hour and grade in SQL, each quarter then put on its local day (as ReviewDays does).
std::optional<QString> ReadRecentGrades(QSqlQuery& query, StudyFigures& figures) {
  const std::int64_t start = review::LocalDayStart(figures.Today - (RecentDays - 1));
  if (auto failure = Run(query,
                         "SELECT time / ? AS quarter, grade, count(*) FROM reviews WHERE time >= ?"
                         " GROUP BY quarter, grade",
                         {Long(review::QuarterHour), Long(start)}))
    return failure;
  while (query.next()) {
    const std::int64_t daysAgo =
        figures.Today - review::LocalDay(query.value(0).toLongLong() * review::QuarterHour);
    const int grade = query.value(1).toInt();
    if (daysAgo < 0 || daysAgo >= RecentDays || grade < 1 || grade > 4) continue;
    figures.RecentGrades[daysAgo][static_cast<review::Grade>(grade)] += query.value(2).toInt();
  }
  if (query.lastError().isValid()) return query.lastError().text();
  return std::nullopt;
}

// One pass over the longest span: for each span, the reviews that count and those recalled.
std::optional<QString> ReadRetention(QSqlQuery& query, StudyFigures& figures) {
  QString sums;
  QVariantList starts;
  for (const int span : RetentionSpans) {
    sums += "total(time >= ?), total(time >= ? AND grade > 1), ";
    const qlonglong start = Long(review::LocalDayStart(figures.Today - span + 1));
    starts << start << start;
  }
  starts << starts.back();
  if (auto failure = Run(
          query, QStringLiteral("SELECT %1 0 FROM reviews WHERE time >= ? AND elapsed_days >= 1").arg(sums),
          starts))
    return failure;
  if (!query.next()) return query.lastError().text();
  for (std::size_t i = 0; i < RetentionSpans.size(); ++i)
    figures.Retention[i] = {query.value(static_cast<int>(2 * i + 1)).toInt(),
                            query.value(static_cast<int>(2 * i)).toInt()};
  return std::nullopt;
}

}  // namespace

// A read transaction, so that a grade written meanwhile by a running game falls wholly before or
// wholly after the figures.
std::variant<StudyFigures, QString> NotebookDatabase::Statistics(std::int64_t now) {
  StudyFigures figures(review::LocalDay(now));
  if (version_ == 0) return figures;
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (!query.exec("BEGIN")) return query.lastError().text();
  std::optional<QString> failure = ReadTotals(query, version_, figures);
  if (!failure) failure = ReadForecast(query, version_, figures);
  if (!failure && version_ >= 2) failure = ReadRecentGrades(query, figures);
  if (!failure && version_ >= 2) failure = ReadRetention(query, figures);
  if (!failure) {
    auto days = ReviewDays(review::LocalDayStart(CalendarFirstDay(figures.Today)));
    if (auto* read = std::get_if<std::vector<review::ReviewDay>>(&days))
      figures.Days = std::move(*read);
    else
      failure = std::get<QString>(days);
  }
  query.finish();
  query.exec("COMMIT");
  if (failure) return *failure;
  return figures;
}

}  // namespace jadeink::notebook::store
