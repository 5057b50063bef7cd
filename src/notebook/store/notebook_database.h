// The notebook file: one SQLite database, its versioned schema and the statements the game runs.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "notebook/entry.h"
#include "notebook/store/notebook_schema.h"
#include "notebook/study_figures.h"
#include "review/card.h"
#include "review/review_days.h"
#include "review/scheduler.h"
#include "review/written_grade.h"

namespace jadeink::notebook::store {

// Milliseconds since the Unix epoch, by the system's clock.
std::int64_t SystemClock();

// Why a file could not be used.
enum class OpenFailure {
  Broken,        // not a database, damaged, unreadable, or another program's database
  Busy,          // locked by another program for longer than the wait
  NewerVersion,  // written by a later version of the game
  Other,
};

struct OpenProblem {
  OpenFailure Failure;
  QString Message;
};

// Play writes: it makes the schema of a new file and upgrades an older one. Read only reads,
// whatever the version, and changes nothing in the file.
enum class Access { Play, Read };

// An idiom whose review is due, as the due query gives it.
struct DueIdiom {
  std::string Idiom;
  std::int64_t Due = 0;
};

// A grade as it was written: enough to show its outcome and to take it back.
// Opened in WAL mode with a busy wait, so that two running games share the file: each clearing
// and each grade is one short transaction, and a reader never blocks the writer.
class NotebookDatabase {
 public:
  // Opens the file at `path`. For play it creates the file and its schema when there is none,
  // and upgrades an older schema in one transaction at `now`; when the upgrade fails, the file is
  // left as it was and opened for reading alone (UpgradeFailure() says why).
  static std::variant<std::unique_ptr<NotebookDatabase>, OpenProblem> Open(const QString& path,
                                                                           Access access = Access::Play,
                                                                           std::int64_t now = SystemClock());
  ~NotebookDatabase();
  NotebookDatabase(const NotebookDatabase&) = delete;
  NotebookDatabase& operator=(const NotebookDatabase&) = delete;

  // Whether clearings and grades can be written: opened for play, at the current schema.
  bool Writable() const { return writable_; }
  // Why an older file opened for play could not be upgraded; nothing when it was not needed or worked.
  const std::optional<QString>& UpgradeFailure() const { return upgradeFailure_; }

  // Adds one clearing at `when` (milliseconds since the epoch) to its idiom's entry, starting the
  // entry, with a new review card due at once, at its first clearing; an error message when it was
  // not written.
  std::optional<QString> Record(const ClearedIdiom& cleared, std::int64_t when);
  // Every entry with its card, most recent first; an error message when the file cannot be read.
  std::variant<std::vector<NotebookEntry>, QString> Entries();
  // The idiom's entry with its card; an error message when it is not in the notebook or cannot be read.
  std::variant<NotebookEntry, QString> Entry(const std::string& idiom);

  // The idioms due at `now`, most overdue first (then by their text); with `dealtSince`, only
  // those not dealt onto the board since then (a file kept for reading, without that column, gives
  // them all).
  std::variant<std::vector<DueIdiom>, QString> DueIdioms(
      std::int64_t now, std::optional<std::int64_t> dealtSince = std::nullopt);
  // Notes that the idioms were dealt onto the board at `now`, in one transaction; idioms the
  // notebook does not hold are passed over. An error message when it was not written.
  std::optional<QString> MarkDealt(const std::vector<std::string>& idioms, std::int64_t now);
  // When the next idiom falls due, overdue or not; nothing in an empty notebook.
  std::variant<std::optional<std::int64_t>, QString> NextDue();
  // Schedules the idiom's card for `grade` at `now`, writes it and appends the review to the log,
  // in one transaction. A clock set back before the card's last review counts as that review's time,
  // so that the log stays in order.
  std::variant<review::WrittenGrade, QString> Grade(const std::string& idiom, review::Grade grade,
                                                    std::int64_t now);
  // Each local calendar day (review::LocalDay) with at least one review, most recent first. The
  // days from the time `countedSince` (a day's start) on carry their count of reviews; earlier ones,
  // there for the runs of days, a count of 0.
  std::variant<std::vector<review::ReviewDay>, QString> ReviewDays(std::int64_t countedSince);
  // The statistics' figures at `now`, all read in one transaction; an error message when the file
  // cannot be read.
  std::variant<StudyFigures, QString> Statistics(std::int64_t now);
  // Restores the card as it was before the grade and removes the grade from the log, in one
  // transaction; refused when the card was reviewed again since.
  std::optional<QString> TakeBack(const review::WrittenGrade& written);

 private:
  NotebookDatabase(const QString& path, Access access);
  std::optional<OpenProblem> Prepare(std::int64_t now);
  std::optional<OpenProblem> Judge();
  std::optional<OpenProblem> SetUpSchema(std::int64_t now);
  static QString ReadOnlyText();
  std::optional<QString> InTransaction(const std::function<std::optional<QString>(QSqlQuery&)>& work);

  QString connection_;
  QSqlDatabase database_;
  Access access_;
  int version_ = 0;
  // Whether the file keeps its texts in UTF-8, as SQLite makes a file unless told otherwise.
  bool utf8_ = true;
  bool writable_ = false;
  std::optional<QString> upgradeFailure_;
  std::optional<QSqlQuery> record_;
};

}  // namespace jadeink::notebook::store
