// The notebook's review cards: the due query, and grades written and taken back in one
// transaction each.
#include <QSqlError>
#include <QVariant>
#include <algorithm>

#include "notebook/store/card_columns.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/run_statement.h"
#include "review/local_day.h"

namespace jadeink::notebook::store {
namespace {

constexpr char UpdateCard[] =
    "UPDATE idioms SET state = ?, stability = ?, difficulty = ?, due = ?, reps = ?, lapses = ?,"
    " last_review = ? WHERE idiom = ?";

// Adds the reviews of a quarter hour to its day; the quarters come in order, so their day is the
// last one or a new one, except where clocks set back at midnight bring a day back.
void AddToDay(std::vector<review::ReviewDay>& days, std::int64_t day, int count) {
  if (!days.empty() && days.back().Day == day)
    days.back().Count += count;
  else
    days.push_back({day, count});
}

// Most recent first, each day once.
void SortNewestFirst(std::vector<review::ReviewDay>& days) {
  std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.Day > b.Day; });
  std::vector<review::ReviewDay> merged;
  for (const review::ReviewDay& day : days) AddToDay(merged, day.Day, day.Count);
  days = std::move(merged);
}

}  // namespace

QString NotebookDatabase::ReadOnlyText() { return QStringLiteral("the notebook is open for reading only"); }

// BEGIN IMMEDIATE takes the write lock first, so that a second game cannot change the card
// between its reading and its writing.
std::optional<QString> NotebookDatabase::InTransaction(
    const std::function<std::optional<QString>(QSqlQuery&)>& work) {
  if (!writable_) return ReadOnlyText();
  QSqlQuery query(database_);
  if (!query.exec("BEGIN IMMEDIATE")) return query.lastError().text();
  std::optional<QString> failure = work(query);
  query.finish();
  if (!failure && !query.exec("COMMIT")) failure = query.lastError().text();
  if (failure) query.exec("ROLLBACK");
  return failure;
}

// Counted first, so that the list is made at its size at once: growing it through thousands of
// idioms took as long as reading them. A UTF-8 file's texts come as their bytes, which spares each
// row SQLite's and Qt's conversions through UTF-16. A version-1 notebook's idioms read as new
// cards, all due at once, the longest unseen first.
std::variant<std::vector<DueIdiom>, QString> NotebookDatabase::DueIdioms(
    std::int64_t now, std::optional<std::int64_t> dealtSince) {
  if (version_ == 0) return std::vector<DueIdiom>{};
  const bool cards = version_ >= 2;
  const bool undealt = dealtSince && version_ >= 3;
  QVariantList at{static_cast<qlonglong>(now)};
  if (undealt) at.append(static_cast<qlonglong>(*dealtSince));
  const QString due = undealt ? "due <= ? AND (last_dealt IS NULL OR last_dealt < ?)" : "due <= ?";
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (const auto failure =
          Run(query, cards ? "SELECT count(*) FROM idioms WHERE " + due : "SELECT count(*) FROM idioms",
              cards ? at : QVariantList()))
    return *failure;
  if (!query.next()) return query.lastError().text();
  std::vector<DueIdiom> idioms;
  idioms.reserve(query.value(0).toULongLong());
  const QString statement =
      QString(cards ? "SELECT %1, due FROM idioms WHERE " + due + " ORDER BY due, idiom"
                    : "SELECT %1, min(last_cleared, ?) FROM idioms ORDER BY last_cleared, idiom")
          .arg(utf8_ ? "CAST(idiom AS BLOB)" : "idiom");
  if (const auto failure = Run(query, statement, cards ? at : QVariantList{at.front()})) return *failure;
  while (query.next())
    idioms.push_back({query.value(0).toByteArray().toStdString(), query.value(1).toLongLong()});
  if (query.lastError().isValid()) return query.lastError().text();
  return idioms;
}

std::optional<QString> NotebookDatabase::MarkDealt(const std::vector<std::string>& idioms, std::int64_t now) {
  return InTransaction([&](QSqlQuery& query) -> std::optional<QString> {
    if (!query.prepare("UPDATE idioms SET last_dealt = ? WHERE idiom = ?")) return query.lastError().text();
    for (const std::string& idiom : idioms) {
      query.bindValue(0, static_cast<qlonglong>(now));
      query.bindValue(1, QString::fromStdString(idiom));
      if (!query.exec()) return query.lastError().text();
    }
    return std::nullopt;
  });
}

std::variant<std::optional<std::int64_t>, QString> NotebookDatabase::NextDue() {
  if (version_ == 0) return std::optional<std::int64_t>();
  QSqlQuery query(database_);
  if (const auto failure = Run(
          query, version_ >= 2 ? "SELECT min(due) FROM idioms" : "SELECT min(last_cleared) FROM idioms", {}))
    return *failure;
  if (!query.next()) return query.lastError().text();
  if (query.value(0).isNull()) return std::optional<std::int64_t>();
  return std::optional<std::int64_t>(query.value(0).toLongLong());
}

// SQLite knows no zone but UTC, and one offset for the whole log would move a review near midnight
// to the day beside its own across a change of summer time. So the log is read by quarter hours
// (every zone's offset and change of clocks falls on one) and each quarter is put on its local day
// here. Before `countedSince` the quarters with reviews are found by seeking the time index from
// one to the next, which reads one entry per quarter instead of every review of years.
std::variant<std::vector<review::ReviewDay>, QString> NotebookDatabase::ReviewDays(
    std::int64_t countedSince) {
  if (version_ < 2) return std::vector<review::ReviewDay>{};
  const qlonglong quarter = review::QuarterHour;
  const qlonglong since = static_cast<qlonglong>(countedSince);
  std::vector<review::ReviewDay> days;
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (const auto failure = Run(
          query,
          "WITH RECURSIVE seen(quarter) AS ("
          " SELECT min(time) / ? FROM reviews WHERE time < ?"
          " UNION ALL SELECT (SELECT min(time) FROM reviews WHERE time >= (quarter + 1) * ? AND time < ?) / ?"
          " FROM seen WHERE quarter IS NOT NULL)"
          " SELECT quarter, 0 FROM seen WHERE quarter IS NOT NULL"
          " UNION ALL SELECT time / ? AS quarter, count(*) FROM reviews WHERE time >= ? GROUP BY quarter",
          {quarter, since, quarter, since, quarter, quarter, since}))
    return *failure;
  while (query.next())
    AddToDay(days, review::LocalDay(query.value(0).toLongLong() * review::QuarterHour),
             query.value(1).toInt());
  if (query.lastError().isValid()) return query.lastError().text();
  SortNewestFirst(days);
  return days;
}

std::variant<review::WrittenGrade, QString> NotebookDatabase::Grade(const std::string& idiom,
                                                                    review::Grade grade, std::int64_t now) {
  const QString text = QString::fromStdString(idiom);
  review::WrittenGrade written{idiom, {}, {}, 0};
  const std::optional<QString> failure = InTransaction([&](QSqlQuery& query) -> std::optional<QString> {
    if (auto failure =
            Run(query, QStringLiteral("SELECT %1 FROM idioms WHERE idiom = ?").arg(CardColumns(version_)),
                {text}))
      return failure;
    if (!query.next()) return QStringLiteral("%1 is not in the notebook").arg(text);
    written.Before = CardAt(query, 0);
    const std::int64_t time = std::max(now, written.Before.LastReview.value_or(now));
    written.After = review::ReviewCard(written.Before, time, grade);
    if (auto failure = Run(query, UpdateCard, CardValues(written.After.Card) << text)) return failure;
    if (auto failure = Run(query,
                           "INSERT INTO reviews (idiom, time, grade, elapsed_days, scheduled_days)"
                           " VALUES (?, ?, ?, ?, ?)",
                           {text, static_cast<qlonglong>(time), static_cast<int>(grade),
                            written.After.ElapsedDays, written.After.ScheduledDays}))
      return failure;
    written.ReviewId = query.lastInsertId().toLongLong();
    return std::nullopt;
  });
  if (failure) return *failure;
  return written;
}

// The card must still be as the grade left it: a later grade, here or in another running game,
// would otherwise be lost.
std::optional<QString> NotebookDatabase::TakeBack(const review::WrittenGrade& written) {
  return InTransaction([&](QSqlQuery& query) -> std::optional<QString> {
    const QVariantList values = CardValues(written.Before)
                                << QString::fromStdString(written.Idiom) << written.After.Card.Reps
                                << static_cast<qlonglong>(written.After.Card.LastReview.value_or(0));
    if (auto failure = Run(query, QString(UpdateCard) + " AND reps = ? AND last_review = ?", values))
      return failure;
    if (query.numRowsAffected() != 1) return QStringLiteral("the card was reviewed again since");
    return Run(query, "DELETE FROM reviews WHERE id = ?", {static_cast<qlonglong>(written.ReviewId)});
  });
}

}  // namespace jadeink::notebook::store
