// The notebook's SQLite file: opening it safely for sharing, its schema, recording and reading.
#include "notebook/store/notebook_database.h"

#include <QDateTime>
#include <QSqlError>
#include <QVariant>
#include <atomic>

#include "notebook/store/card_columns.h"

namespace jadeink::notebook::store {
namespace {

// How long a clearing waits for another running game's transaction, which takes a millisecond.
constexpr char ConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=2000";

// The table's texts follow the table of the game that cleared the idiom last; an idiom met for
// the first time is a new card, due at once.
constexpr char RecordClearing[] =
    "INSERT INTO idioms (idiom, pinyin, explanation, times, first_cleared, last_cleared, best_level, due)"
    " VALUES (?, ?, ?, 1, ?, ?, ?, ?)"
    " ON CONFLICT (idiom) DO UPDATE SET"
    " times = times + 1,"
    " first_cleared = min(first_cleared, excluded.first_cleared),"
    " last_cleared = max(last_cleared, excluded.last_cleared),"
    " best_level = max(best_level, excluded.best_level),"
    " pinyin = excluded.pinyin,"
    " explanation = excluded.explanation";

// SQLite's primary result codes that say the file itself cannot serve as a notebook.
constexpr int Busy = 5;
constexpr int Locked = 6;
constexpr int ReadOnly = 8;
constexpr int Corrupt = 11;
constexpr int CannotOpen = 14;
constexpr int NotADatabase = 26;

OpenProblem ProblemOf(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xFF;
  OpenFailure failure = OpenFailure::Other;
  if (code == Busy || code == Locked) failure = OpenFailure::Busy;
  if (code == ReadOnly || code == Corrupt || code == CannotOpen || code == NotADatabase)
    failure = OpenFailure::Broken;
  return {failure, error.text()};
}

// An entry's columns for a SELECT, in the order EntryAt reads them.
QString EntryColumns(int version) {
  return QStringLiteral("idiom, pinyin, explanation, times, first_cleared, last_cleared, best_level, ") +
         CardColumns(version);
}

NotebookEntry EntryAt(const QSqlQuery& query) {
  return {query.value(0).toString().toStdString(),
          query.value(1).toString().toStdString(),
          query.value(2).toString().toStdString(),
          query.value(3).toInt(),
          query.value(4).toLongLong(),
          query.value(5).toLongLong(),
          query.value(6).toInt(),
          CardAt(query, 7)};
}

QString NewConnectionName() {
  static std::atomic<int> opened = 0;
  return QStringLiteral("jadeink-notebook-%1").arg(++opened);
}

}  // namespace

std::int64_t SystemClock() { return QDateTime::currentMSecsSinceEpoch(); }

std::variant<std::unique_ptr<NotebookDatabase>, OpenProblem> NotebookDatabase::Open(const QString& path,
                                                                                    Access access,
                                                                                    std::int64_t now) {
  std::unique_ptr<NotebookDatabase> database(new NotebookDatabase(path, access));
  if (std::optional<OpenProblem> problem = database->Prepare(now)) return *problem;
  return database;
}

NotebookDatabase::NotebookDatabase(const QString& path, Access access)
    : connection_(NewConnectionName()),
      database_(QSqlDatabase::addDatabase("QSQLITE", connection_)),
      access_(access) {
  database_.setDatabaseName(path);
  database_.setConnectOptions(ConnectOptions);
}

// The connection must be gone before its name is released.
NotebookDatabase::~NotebookDatabase() {
  record_.reset();
  database_.close();
  database_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

// The file is judged before anything is written to it, so that a file this program does not
// take is left exactly as it was, and switched to WAL only once its schema is this program's, so
// that a failed upgrade leaves even its journal mode. WAL lets readers and the writer of two games
// work side by side, and its commits need no sync of the whole file, which keeps a clearing's
// transaction short; a kill loses no committed one.
std::optional<OpenProblem> NotebookDatabase::Prepare(std::int64_t now) {
  if (!database_.open()) return ProblemOf(database_.lastError());
  if (std::optional<OpenProblem> problem = Judge()) return problem;
  if (access_ == Access::Read) return std::nullopt;
  QSqlQuery query(database_);
  if (!query.exec("PRAGMA synchronous=NORMAL")) return ProblemOf(query.lastError());
  if (std::optional<OpenProblem> problem = SetUpSchema(now)) return problem;
  if (!writable_) return std::nullopt;
  if (!query.exec("PRAGMA journal_mode=WAL")) return ProblemOf(query.lastError());
  return std::nullopt;
}

// Reads only: the schema's version, whose file it is, and, before a game writes to it, whether its
// pages hold together.
std::optional<OpenProblem> NotebookDatabase::Judge() {
  QSqlQuery query(database_);
  if (!query.exec("PRAGMA user_version") || !query.next()) return ProblemOf(query.lastError());
  version_ = query.value(0).toInt();
  if (version_ > SchemaVersion)
    return OpenProblem{OpenFailure::NewerVersion, QStringLiteral("schema version %1").arg(version_)};
  if (!query.exec("SELECT count(*) FROM sqlite_master") || !query.next()) return ProblemOf(query.lastError());
  if (version_ == 0 && query.value(0).toInt() != 0)
    return OpenProblem{OpenFailure::Broken, QStringLiteral("another program's database")};
  if (!query.exec("PRAGMA encoding") || !query.next()) return ProblemOf(query.lastError());
  utf8_ = query.value(0).toString() == "UTF-8";
  // A reader (--notebook, --stats) writes nothing, so a damaged page can do no more than fail the
  // query that reads it, which SQLite reports; the walk over every page would double its time.
  if (access_ == Access::Read) return std::nullopt;
  if (!query.exec("PRAGMA quick_check")) return ProblemOf(query.lastError());
  if (!query.next() || query.value(0).toString() != "ok")
    return OpenProblem{OpenFailure::Broken, QStringLiteral("damaged: ") + query.value(0).toString()};
  return std::nullopt;
}

// In one write transaction, so that two games starting together create or upgrade the schema
// once, and a failed upgrade leaves the file as it was: the clearing's statement is prepared
// before the commit, so that a table whose columns are not the notebook's is found in time. A
// notebook of an earlier version is then kept for reading; a new one that cannot be made, or one
// of this version that cannot serve, is a problem of the opening.
std::optional<OpenProblem> NotebookDatabase::SetUpSchema(std::int64_t now) {
  QSqlQuery query(database_);
  const auto fail = [&](const QSqlError& error) -> std::optional<OpenProblem> {
    record_.reset();
    query.exec("ROLLBACK");
    if (version_ == 0 || version_ == SchemaVersion) return ProblemOf(error);
    upgradeFailure_ = error.text();
    return std::nullopt;
  };
  if (!query.exec("BEGIN IMMEDIATE")) return fail(query.lastError());
  if (!query.exec("PRAGMA user_version") || !query.next()) return fail(query.lastError());
  const int version = query.value(0).toInt();
  if (version < SchemaVersion && !UpgradeSchema(query, version, now)) return fail(query.lastError());
  record_.emplace(database_);
  if (!record_->prepare(RecordClearing)) return fail(record_->lastError());
  if (!query.exec("COMMIT")) return fail(query.lastError());
  version_ = SchemaVersion;
  writable_ = true;
  return std::nullopt;
}

// One statement in autocommit: one short transaction per clearing.
std::optional<QString> NotebookDatabase::Record(const ClearedIdiom& cleared, std::int64_t when) {
  if (!writable_) return ReadOnlyText();
  const QVariant time = static_cast<qlonglong>(when);
  record_->bindValue(0, QString::fromStdString(cleared.Idiom));
  record_->bindValue(1, QString::fromStdString(cleared.Pinyin));
  record_->bindValue(2, QString::fromStdString(cleared.Explanation));
  record_->bindValue(3, time);
  record_->bindValue(4, time);
  record_->bindValue(5, cleared.Level);
  record_->bindValue(6, time);
  if (!record_->exec()) return record_->lastError().text();
  record_->finish();
  return std::nullopt;
}

std::variant<std::vector<NotebookEntry>, QString> NotebookDatabase::Entries() {
  if (version_ == 0) return std::vector<NotebookEntry>{};
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT %1 FROM idioms ORDER BY last_cleared DESC, idiom")
                      .arg(EntryColumns(version_))))
    return query.lastError().text();
  std::vector<NotebookEntry> entries;
  while (query.next()) entries.push_back(EntryAt(query));
  if (query.lastError().isValid()) return query.lastError().text();
  return entries;
}

std::variant<NotebookEntry, QString> NotebookDatabase::Entry(const std::string& idiom) {
  const QString text = QString::fromStdString(idiom);
  if (version_ == 0) return QStringLiteral("%1 is not in the notebook").arg(text);
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (!query.prepare(QStringLiteral("SELECT %1 FROM idioms WHERE idiom = ?").arg(EntryColumns(version_))))
    return query.lastError().text();
  query.bindValue(0, text);
  if (!query.exec()) return query.lastError().text();
  if (query.next()) return EntryAt(query);
  if (query.lastError().isValid()) return query.lastError().text();
  return QStringLiteral("%1 is not in the notebook").arg(text);
}

}  // namespace jadeink::notebook::store
