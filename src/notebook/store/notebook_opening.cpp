// Opening the notebook for play or for reading, moving a broken file aside.
#include "notebook/store/notebook_opening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "review/local_day.h"
#include "storage/broken_file.h"
#include "storage/data_folder.h"

namespace jadeink::notebook::store {
namespace {

// The journal files go along: SQLite would otherwise read them into the new notebook.
std::optional<QString> MoveAside(const QString& path, const QDate& today) {
  // The suffixes name the journal files moved along with the notebook; the result is the path it
  // went to, or nothing when it could not be moved, and then OpenNotebook plays on without a
  // notebook.
  return storage::MoveBrokenAside(path, today, {"-wal", "-shm"});
}

// The notice for a notebook that cannot be used at all, naming the file in the platform's
// separators and the reason the opening gave.
QString Unavailable(const QString& path, const QString& reason) {
  return QCoreApplication::translate("jadeink::notebook",
                                     "成语本：无法使用 %1（%2），暂不记录成语；能使用时会告诉你。")
      .arg(QDir::toNativeSeparators(path), reason);
}

// A notebook that could not be upgraded is read as it is, and nothing is written to it.
OpenedNotebook Opened(std::unique_ptr<NotebookDatabase> database, const QString& path) {
  // Only an upgrade failure leaves a notice here; the database is returned either way, so one that
  // failed to upgrade is still handed over for reading.
  const std::optional<QString> failure = database->UpgradeFailure();
  if (!failure) return {std::move(database), {}};
  return {std::move(database),
          QCoreApplication::translate("jadeink::notebook",
                                      "成语本：无法升级 %1（%2），本次游戏只能查看它，不记录成语和复习。")
              .arg(QDir::toNativeSeparators(path), *failure)};
}

}  // namespace

QString DefaultNotebookFolder() { return storage::DataFolder(); }

QString NotebookPath(const QString& folder) { return QDir(folder).filePath("notebook.sqlite"); }

OpenedNotebook OpenNotebook(const QString& folder, const QDate& today, std::int64_t now) {
  // mkpath also succeeds for a folder that already exists, so writability is checked on its own,
  // before any file is touched.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
    return {nullptr, QCoreApplication::translate(
                         "jadeink::notebook", "成语本：无法写入文件夹 %1，暂不记录成语；能写入时会告诉你。")
                         .arg(QDir::toNativeSeparators(folder))};
  const QString path = NotebookPath(folder);
  auto opened = NotebookDatabase::Open(path, Access::Play, now);
  if (auto* database = std::get_if<std::unique_ptr<NotebookDatabase>>(&opened))
    return Opened(std::move(*database), path);
  const OpenProblem problem = std::get<OpenProblem>(opened);
  // Only a broken file that exists is moved aside; a file another program holds, a later version
  // or any other failure leaves the file as it is.
  if (problem.Failure != OpenFailure::Broken || !QFileInfo::exists(path))
    return {nullptr, Unavailable(path, problem.Message)};
  const std::optional<QString> brokenPath = MoveAside(path, today);
  // When the broken file cannot be moved, no new notebook is made over it.
  if (!brokenPath) return {nullptr, Unavailable(path, problem.Message)};
  // With the broken file and its journal files moved away, opening the same path again starts a
  // new notebook.
  auto fresh = NotebookDatabase::Open(path, Access::Play, now);
  // Both outcomes tell of the move, then go on with either the new notebook or why it could not be
  // made.
  const QString moved =
      QCoreApplication::translate("jadeink::notebook", "成语本 %1 已损坏（%2），已移到 %3，")
          .arg(QDir::toNativeSeparators(path), problem.Message, QDir::toNativeSeparators(*brokenPath));
  if (auto* database = std::get_if<std::unique_ptr<NotebookDatabase>>(&fresh))
    return {std::move(*database),
            moved + QCoreApplication::translate("jadeink::notebook", "并新建了成语本。")};
  return {nullptr,
          moved + QCoreApplication::translate("jadeink::notebook",
                                              "新成语本也无法建立（%1），暂不记录成语；能建立时会告诉你。")
                      .arg(std::get<OpenProblem>(fresh).Message)};
}

std::variant<std::vector<NotebookEntry>, QString> ReadNotebook(const QString& folder) {
  const QString path = NotebookPath(folder);
  // A missing file reads as an empty notebook, so reading never creates one.
  if (!QFileInfo::exists(path)) return std::vector<NotebookEntry>{};
  // Opened for reading, so nothing is upgraded or written, and a broken file gives its reason
  // instead of being moved aside.
  auto opened = NotebookDatabase::Open(path, Access::Read);
  if (auto* problem = std::get_if<OpenProblem>(&opened)) return problem->Message;
  return std::get<std::unique_ptr<NotebookDatabase>>(opened)->Entries();
}

std::variant<StudyFigures, QString> ReadStatistics(const QString& folder, std::int64_t now) {
  const QString path = NotebookPath(folder);
  // Without a file, the figures are the empty ones for the local day of `now`.
  if (!QFileInfo::exists(path)) return StudyFigures(review::LocalDay(now));
  auto opened = NotebookDatabase::Open(path, Access::Read);
  if (auto* problem = std::get_if<OpenProblem>(&opened)) return problem->Message;
  return std::get<std::unique_ptr<NotebookDatabase>>(opened)->Statistics(now);
}

}  // namespace jadeink::notebook::store
