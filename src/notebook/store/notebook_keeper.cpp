// Recording the clearings of play into the notebook.
#include "notebook/store/notebook_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <utility>
#include <variant>

#include "dictionary/gbk.h"
#include "notebook/store/notebook_opening.h"
#include "review/local_day.h"

namespace jadeink::notebook::store {
namespace {

// The table's fields are checked GBK, so the conversion holds.
std::string Utf8(std::string_view gbk) { return dictionary::GbkToUtf8(gbk).value_or(std::string()); }

}  // namespace

NotebookKeeper::NotebookKeeper(const QString& folder, Clock clock, Notify notify)
    : folder_(folder), clock_(std::move(clock)), notify_(std::move(notify)) {
  OpenedNotebook opened = Open();
  database_ = std::move(opened.Database);
  if (!opened.Notice.isEmpty()) Tell(opened.Notice);
}

OpenedNotebook NotebookKeeper::Open() const {
  return OpenNotebook(folder_, QDateTime::fromMSecsSinceEpoch(clock_()).date(), clock_());
}

// What kept the notebook from opening (a full disk, a folder that could not be made) may pass
// while the game runs: each clearing tries again, quietly, and the return is told.
bool NotebookKeeper::Reopen() {
  OpenedNotebook opened = Open();
  if (!opened.Database) return false;
  database_ = std::move(opened.Database);
  Tell(opened.Notice.isEmpty()
           ? QCoreApplication::translate("jadeink::notebook", "成语本又能使用了，从这个成语起记录。")
           : opened.Notice);
  return true;
}

NotebookKeeper::~NotebookKeeper() = default;

// A failing clearing is told once; the next ones are tried all the same, and the first that is
// recorded again is told too.
void NotebookKeeper::Cleared(const dictionary::IdiomTable& table, int record, int level) {
  if (!database_ && !Reopen()) return;
  if (!Recording()) return;
  const ClearedIdiom cleared{Utf8(table.IdiomText(record)), Utf8(table.Pinyin(record)),
                             Utf8(table.Explanation(record)), level};
  const std::optional<QString> failure = database_->Record(cleared, clock_());
  if (!failure) {
    if (recordFailing_) Tell(QCoreApplication::translate("jadeink::notebook", "成语本：又能记录成语了。"));
    recordFailing_ = false;
    return;
  }
  if (!recordFailing_)
    Tell(QCoreApplication::translate("jadeink::notebook",
                                     "成语本：无法记录成语（%1），这个成语没有记下；能再记录时会告诉你。")
             .arg(*failure));
  recordFailing_ = true;
}

std::vector<NotebookEntry> NotebookKeeper::Entries() {
  if (!database_) return {};
  auto entries = database_->Entries();
  if (auto* read = std::get_if<std::vector<NotebookEntry>>(&entries)) return std::move(*read);
  TellReadFailure(std::get<QString>(entries));
  return {};
}

std::optional<NotebookEntry> NotebookKeeper::Entry(const std::string& idiom) {
  if (!database_) return std::nullopt;
  auto entry = database_->Entry(idiom);
  if (auto* read = std::get_if<NotebookEntry>(&entry)) return std::move(*read);
  TellReadFailure(std::get<QString>(entry));
  return std::nullopt;
}

std::vector<DueIdiom> NotebookKeeper::DueIdioms() { return QueryDue(std::nullopt); }

std::vector<DueIdiom> NotebookKeeper::DueIdiomsToDeal() {
  const std::int64_t now = clock_();
  return QueryDue(review::LocalDayStart(review::LocalDay(now)));
}

// The game deals at every refill of its list: a failure that stays is told once, when it begins.
void NotebookKeeper::MarkDealt(const std::vector<std::string>& idioms) {
  if (!Recording() || idioms.empty()) return;
  const std::optional<QString> failure = database_->MarkDealt(idioms, clock_());
  if (failure && !markDealtFailing_) TellReviewFailure(*failure);
  markDealtFailing_ = failure.has_value();
}

// The game asks at every refill of its list: a failure that stays is told once, when it begins.
std::vector<DueIdiom> NotebookKeeper::QueryDue(std::optional<std::int64_t> dealtSince) {
  if (!database_) return {};
  auto due = database_->DueIdioms(clock_(), dealtSince);
  const bool failedBefore = std::exchange(dueQueryFailing_, std::holds_alternative<QString>(due));
  if (auto* idioms = std::get_if<std::vector<DueIdiom>>(&due)) return std::move(*idioms);
  if (!failedBefore) TellReviewFailure(std::get<QString>(due));
  return {};
}

std::optional<std::int64_t> NotebookKeeper::NextDue() {
  if (!database_) return std::nullopt;
  auto next = database_->NextDue();
  if (auto* due = std::get_if<std::optional<std::int64_t>>(&next)) return *due;
  TellReviewFailure(std::get<QString>(next));
  return std::nullopt;
}

std::optional<review::WrittenGrade> NotebookKeeper::Grade(const std::string& idiom, review::Grade grade) {
  if (!database_) return std::nullopt;
  auto written = database_->Grade(idiom, grade, clock_());
  if (auto* done = std::get_if<review::WrittenGrade>(&written)) return std::move(*done);
  TellReviewFailure(std::get<QString>(written));
  return std::nullopt;
}

std::vector<review::ReviewDay> NotebookKeeper::ReviewDays() {
  if (!database_) return {};
  auto days = database_->ReviewDays(review::LocalDayStart(review::LocalDay(clock_())));
  if (auto* read = std::get_if<std::vector<review::ReviewDay>>(&days)) return std::move(*read);
  TellReviewFailure(std::get<QString>(days));
  return {};
}

std::variant<StudyFigures, QString> NotebookKeeper::Statistics() {
  if (!database_) return StudyFigures(review::LocalDay(clock_()));
  return database_->Statistics(clock_());
}

bool NotebookKeeper::TakeBack(const review::WrittenGrade& written) {
  if (!database_) return false;
  const std::optional<QString> failure = database_->TakeBack(written);
  if (failure) TellReviewFailure(*failure);
  return !failure;
}

void NotebookKeeper::TellReadFailure(const QString& failure) {
  Tell(QCoreApplication::translate("jadeink::notebook", "成语本：无法读取（%1）。").arg(failure));
}

void NotebookKeeper::TellReviewFailure(const QString& failure) {
  Tell(QCoreApplication::translate("jadeink::notebook", "成语本：无法记录复习（%1）。").arg(failure));
}

void NotebookKeeper::Tell(const QString& notice) {
  notice_ = notice;
  if (notify_) notify_(notice);
}

}  // namespace jadeink::notebook::store
