// The notebook of the game in play: each clearing recorded at once, problems told once.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dictionary/idiom_table.h"
#include "notebook/entry.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_opening.h"
#include "review/review_session.h"

namespace jadeink::notebook::store {

// Opens the notebook when made. Whatever keeps it from recording (at the opening or at a later
// clearing) is told to `notify` once, and the game plays on, trying again at each clearing and
// telling when the notebook records again; a notebook that could not be upgraded is kept for
// reading. Reviews are graded here too, each at once.
class NotebookKeeper : public review::GradeBook {
 public:
  using Clock = std::function<std::int64_t()>;
  using Notify = std::function<void(const QString& notice)>;

  NotebookKeeper(const QString& folder, Clock clock, Notify notify);
  ~NotebookKeeper() override;

  bool Recording() const { return database_ && database_->Writable(); }
  // The time by the keeper's clock, at which it grades.
  std::int64_t Now() const { return clock_(); }
  // Records the table's `record`, cleared at `level`.
  void Cleared(const dictionary::IdiomTable& table, int record, int level);
  // Most recent first; none without a notebook.
  std::vector<NotebookEntry> Entries();
  // The idiom's entry, read afresh; nothing, after telling why, when it cannot be read.
  std::optional<NotebookEntry> Entry(const std::string& idiom);
  // The idioms due now, most overdue first; none without a notebook, or when they cannot be read
  // (told once until they can be again).
  std::vector<DueIdiom> DueIdioms();
  // The due idioms not yet dealt onto the board today (the local calendar day of the keeper's
  // clock), most overdue first; otherwise as DueIdioms.
  std::vector<DueIdiom> DueIdiomsToDeal();
  // Notes that the idioms were dealt onto the board now, so that DueIdiomsToDeal leaves them out
  // until tomorrow; told once when it cannot be written.
  void MarkDealt(const std::vector<std::string>& idioms);
  // When the next idiom falls due, overdue or not; nothing in an empty notebook or without one.
  std::optional<std::int64_t> NextDue();
  // Grades the idiom's review now and writes it at once; nothing, after telling why, when it
  // could not be written.
  std::optional<review::WrittenGrade> Grade(const std::string& idiom, review::Grade grade) override;
  // Each local calendar day with at least one review, most recent first, today's with its count;
  // none without a notebook.
  std::vector<review::ReviewDay> ReviewDays();
  // The statistics now; empty ones without a notebook, the reason when it cannot be read.
  std::variant<StudyFigures, QString> Statistics();
  // Takes a grade back; false, after telling why, when it could not be.
  bool TakeBack(const review::WrittenGrade& written) override;
  // The last thing told to the player; empty when there was nothing.
  const QString& Notice() const { return notice_; }

 private:
  OpenedNotebook Open() const;
  // Opens the notebook that could not be opened before; true, told, when it now opens.
  bool Reopen();
  void Tell(const QString& notice);
  // Tells a failure to read the notebook.
  void TellReadFailure(const QString& failure);
  // Tells a failure to read or write the reviews.
  void TellReviewFailure(const QString& failure);
  // The due query, its failure told once until it works again.
  std::vector<DueIdiom> QueryDue(std::optional<std::int64_t> dealtSince);

  QString folder_;
  Clock clock_;
  Notify notify_;
  std::unique_ptr<NotebookDatabase> database_;
  QString notice_;
  bool recordFailing_ = false;
  bool dueQueryFailing_ = false;
  bool markDealtFailing_ = false;
};

}  // namespace jadeink::notebook::store
