// Choosing, reading and safely replacing the high-score file.
#include "records/store/high_score_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "records/table_check.h"
#include "storage/broken_file.h"
#include "storage/distribution_folder.h"
#include "storage/file_lock.h"
#include "storage/replace_file.h"
#include "texts/translate.h"

namespace jadeink::records::store {
namespace {

using texts::Filled;
using texts::Translate;

QString FileIn(const QString& folder) { return QDir(folder).filePath(HighScoreFileName); }

// Permission bits do not tell (root, read-only mounts, special file systems): try it.
bool FolderTakesNewFiles(const QString& folder) {
  // The XXXXXX is replaced by a unique name, and the probe file is removed when it goes out of
  // scope.
  QTemporaryFile probe(QDir(folder).filePath(".jadeink-probe-XXXXXX"));
  return probe.open();
}

// Absent, or a file that can be read and replaced, in a folder that takes new files.
bool CanKeepTableAt(const QString& path) {
  const QFileInfo file(path);
  // An absent file passes on to the folder test; an existing one must be a regular file that is
  // both readable and writable.
  if (file.exists() && !(file.isFile() && file.isReadable() && file.isWritable())) return false;
  return FolderTakesNewFiles(file.absolutePath());
}

TableFileRead Unreadable(const QString& reason) { return {TableFileRead::State::Unreadable, {}, reason}; }

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// %1 is filled with the row by ProblemText; the length fault names no row.
std::string FaultText(TableFault fault) {
  switch (fault) {
    case TableFault::Length:
      return Translate("HighScoreFile", "its length is not a whole number of 92-byte rows, at most ten");
    case TableFault::Level:
      return Translate("HighScoreFile", "row %1 has a level outside 0 to 3");
    case TableFault::Name:
      return Translate("HighScoreFile", "the name in row %1 is not GBK text");
  }
  return {};
}

// Rows counted from 1, as a person reads them.
QString ProblemText(const TableProblem& problem) {
  // problem.Row counts from 0, so row 0 is shown as "row 1".
  return QString::fromStdString(Filled(FaultText(problem.Fault), {std::to_string(problem.Row + 1)}));
}

// The file may be longer than a table; one byte more than a table tells that.
TableFileRead Checked(std::string bytes) {
  if (const std::optional<TableProblem> problem = FindTableProblem(bytes))
    return {TableFileRead::State::Damaged, std::move(bytes), ProblemText(*problem)};
  return {TableFileRead::State::Read, std::move(bytes), {}};
}

}  // namespace

TableFileRead ReadTableFile(const QString& path) {
  const QFileInfo info(path);
  // A missing path gives the default TableFileRead: state Absent, no bytes.
  if (!info.exists()) return {};
  if (!info.isFile())
    return Unreadable(QString::fromStdString(Translate("HighScoreFile", "it is not a file")));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Unreadable(file.errorString());
  // At most one byte past a full table is read, so an overlong file is seen as too long without
  // reading all of it.
  const QByteArray bytes = file.read(static_cast<qint64>(TableFileSize) + 1);
  // A failed read makes the file Unreadable, not Damaged, so it is never moved aside for that.
  if (file.error() != QFileDevice::NoError) return Unreadable(file.errorString());
  return Checked(bytes.toStdString());
}

HighScoreFile::HighScoreFile(const QString& exeFolder, const QString& fallbackFolder) {
  const QString beside = FileIn(exeFolder);
  // A packaged folder, or one where the file cannot be kept, sends writes to the data folder and
  // keeps the file beside the program for reading.
  if (!storage::IsDistributionFolder(exeFolder) && CanKeepTableAt(beside)) {
    writePath_ = beside;
  } else {
    writePath_ = FileIn(fallbackFolder);
    besidePath_ = beside;
  }
}

HighScoreTable HighScoreFile::Load(std::ostream& errors) const {
  TableFileRead own = ReadTableFile(writePath_);
  // Once a damaged own file is moved away, the beside file is not consulted; when it cannot be
  // moved, SetAsideOnLoad turns it Unreadable and it is reported below.
  if (own.state == TableFileRead::State::Damaged && SetAsideOnLoad(own, errors))
    return LoadTable(std::nullopt);
  // Reached with own Absent, Read or Unreadable; BesideTable gives a table only for Absent, but
  // reports an unreadable beside file in every case.
  if (std::optional<HighScoreTable> beside = BesideTable(own, errors)) return *beside;
  if (own.state == TableFileRead::State::Unreadable) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "cannot read the high scores in %1 (%2); the file is left as it is, and this "
                               "game's scores will not be saved"),
                     {Native(writePath_), own.reason.toStdString()})
           << '\n';
  }
  // Absent and Unreadable both give the built-in table; only Read uses the file's bytes.
  if (own.state != TableFileRead::State::Read) return LoadTable(std::nullopt);
  return LoadTable(own.bytes);
}

bool HighScoreFile::SetAsideOnLoad(TableFileRead& own, std::ostream& errors) const {
  // MoveBrokenAside gives the new path, or nothing when the move fails.
  if (const std::optional<QString> moved = storage::MoveBrokenAside(writePath_, QDate::currentDate())) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "the high scores in %1 are damaged (%2); the file was moved to %3, and the "
                               "built-in table is used"),
                     {Native(writePath_), own.reason.toStdString(), Native(*moved)})
           << '\n';
    return true;
  }
  // As Unreadable, the file is reported by Load with a reason such as "row 3 has a level outside 0
  // to 3, and it could not be moved aside".
  own.state = TableFileRead::State::Unreadable;
  own.reason = QString::fromStdString(
      Filled(Translate("HighScoreFile", "%1, and it could not be moved aside"), {own.reason.toStdString()}));
  return false;
}

std::optional<HighScoreTable> HighScoreFile::BesideTable(const TableFileRead& own,
                                                         std::ostream& errors) const {
  // Empty when the table is kept beside the program, where both paths would be the same file.
  if (besidePath_.isEmpty()) return std::nullopt;
  const TableFileRead beside = ReadTableFile(besidePath_);
  if (beside.state == TableFileRead::State::Unreadable) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "cannot read the high scores in %1 (%2); the file is left as it is, and the "
                               "high scores are kept in %3 instead"),
                     {Native(besidePath_), beside.reason.toStdString(), Native(writePath_)})
           << '\n';
  }
  // The beside file stands in only while the data folder has no file at all; once it has one,
  // whatever its state, the beside file is not used.
  if (own.state != TableFileRead::State::Absent) return std::nullopt;
  // A damaged beside file is only reported: it is not the write path, so it is not moved.
  if (beside.state == TableFileRead::State::Damaged) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "the high scores in %1 are damaged (%2); the file is left as it is, and the "
                               "built-in table is used"),
                     {Native(besidePath_), beside.reason.toStdString()})
           << '\n';
  }
  if (beside.state != TableFileRead::State::Read) return std::nullopt;
  return LoadTable(beside.bytes);
}

std::optional<HighScoreTable> HighScoreFile::Save(const HighScoreTable& current,
                                                  std::span<const NewEntry> entries,
                                                  std::ostream& errors) const {
  // The folder must exist before the lock file beside the table can be created.
  QDir().mkpath(QFileInfo(writePath_).absolutePath());
  // The lock, when taken, is held until Save returns, covering both the read of the table on disk
  // and its replacement, so two games saving at once do not lose each other's entries.
  const auto lock = storage::LockBeside(writePath_);
  TableFileRead onDisk = ReadTableFile(writePath_);
  if (onDisk.state == TableFileRead::State::Damaged) {
    if (!SetAsideOnSave(onDisk, errors)) return std::nullopt;
    // Once moved aside, the damaged file counts as absent and `current` is written in its place.
    onDisk.state = TableFileRead::State::Absent;
  }
  if (onDisk.state == TableFileRead::State::Unreadable) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "could not save the high scores to %1: the file there cannot be read (%2), so "
                               "it is left as it is"),
                     {Native(writePath_), onDisk.reason.toStdString()})
           << '\n';
    return std::nullopt;
  }
  HighScoreTable table = current;
  // A table on disk may hold scores saved by another game since Load, so this game's entries are
  // entered into it rather than `current` being written over it.
  if (onDisk.state == TableFileRead::State::Read) {
    table = LoadTable(onDisk.bytes);
    EnterNewEntries(table, entries);
  }
  if (!Replace(table, errors)) return std::nullopt;
  return table;
}

bool HighScoreFile::SetAsideOnSave(const TableFileRead& onDisk, std::ostream& errors) const {
  const std::optional<QString> moved = storage::MoveBrokenAside(writePath_, QDate::currentDate());
  if (!moved) {
    errors << "jadeink: "
           << Filled(Translate("HighScoreFile",
                               "could not save the high scores to %1: the file there is damaged (%2) and "
                               "could not be moved aside, so it is left as it is"),
                     {Native(writePath_), onDisk.reason.toStdString()})
           << '\n';
    return false;
  }
  errors << "jadeink: "
         << Filled(Translate("HighScoreFile",
                             "the high scores in %1 were damaged (%2); the file was moved to %3, and this "
                             "game's table is saved in its place"),
                   {Native(writePath_), onDisk.reason.toStdString(), Native(*moved)})
         << '\n';
  return true;
}

bool HighScoreFile::Replace(const HighScoreTable& table, std::ostream& errors) const {
  // Replace may be called without Save, so it makes the folder itself.
  QDir().mkpath(QFileInfo(writePath_).absolutePath());
  QString reason;
  // ReplaceFile fills `reason` when it fails.
  if (storage::ReplaceFile(writePath_, TableBytes(table), reason)) return true;
  errors << "jadeink: "
         << Filled(Translate("HighScoreFile",
                             "could not save the high scores to %1: %2; the file there is left as it was"),
                   {Native(writePath_), reason.toStdString()})
         << '\n';
  return false;
}

}  // namespace jadeink::records::store
