// Recording the clearings of play into the notebook.
#include "notebook/store/notebook_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <variant>

#include "dictionary/gbk.h"
#include "notebook/store/notebook_opening.h"

namespace jadeink::notebook::store {
namespace {

// The table's fields are checked GBK, so the conversion holds.
std::string Utf8(std::string_view gbk) { return dictionary::GbkToUtf8(gbk).value_or(std::string()); }

}  // namespace

std::int64_t SystemClock() { return QDateTime::currentMSecsSinceEpoch(); }

NotebookKeeper::NotebookKeeper(const QString& folder, Clock clock, Notify notify)
    : clock_(std::move(clock)), notify_(std::move(notify)) {
  const QDate today = QDateTime::fromMSecsSinceEpoch(clock_()).date();
  OpenedNotebook opened = OpenNotebook(folder, today);
  database_ = std::move(opened.Database);
  if (!opened.Notice.isEmpty()) Tell(opened.Notice);
}

NotebookKeeper::~NotebookKeeper() = default;

void NotebookKeeper::Cleared(const dictionary::IdiomTable& table, int record, int level) {
  if (!database_) return;
  const ClearedIdiom cleared{Utf8(table.IdiomText(record)), Utf8(table.Pinyin(record)),
                             Utf8(table.Explanation(record)), level};
  const std::optional<QString> failure = database_->Record(cleared, clock_());
  if (!failure) return;
  database_.reset();
  Tell(QCoreApplication::translate("jadeink::notebook", "成语本：无法记录成语（%1），本次游戏不再记录。")
           .arg(*failure));
}

std::vector<NotebookEntry> NotebookKeeper::Entries() {
  if (!database_) return {};
  auto entries = database_->Entries();
  if (auto* read = std::get_if<std::vector<NotebookEntry>>(&entries)) return std::move(*read);
  Tell(QCoreApplication::translate("jadeink::notebook", "成语本：无法读取（%1）。")
           .arg(std::get<QString>(entries)));
  return {};
}

void NotebookKeeper::Tell(const QString& notice) {
  notice_ = notice;
  if (notify_) notify_(notice);
}

}  // namespace jadeink::notebook::store
