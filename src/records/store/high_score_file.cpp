// Choosing, reading and atomically replacing the high-score file.
#include "records/store/high_score_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace jadeink::records::store {
namespace {

QString FileIn(const QString& folder) { return QDir(folder).filePath(HighScoreFileName); }

// Permission bits do not tell (root, read-only mounts, special file systems): try it.
bool FolderTakesNewFiles(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(".jadeink-probe-XXXXXX"));
  return probe.open();
}

bool CanReplace(const QString& path) {
  const QFileInfo file(path);
  if (file.exists() && !(file.isFile() && file.isWritable())) return false;
  return FolderTakesNewFiles(file.absolutePath());
}

std::optional<std::string> ReadFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(static_cast<qint64>(TableFileSize));
  return bytes.toStdString();
}

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

}  // namespace

QString DefaultFallbackFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

HighScoreFile::HighScoreFile(const QString& exeFolder, const QString& fallbackFolder) {
  const QString beside = FileIn(exeFolder);
  const QString fallback = FileIn(fallbackFolder);
  const bool besideWritable = CanReplace(beside);
  writePath_ = besideWritable ? beside : fallback;
  otherPath_ = besideWritable ? fallback : beside;
}

HighScoreTable HighScoreFile::Load() const {
  std::optional<std::string> bytes = ReadFile(writePath_);
  if (!bytes) bytes = ReadFile(otherPath_);
  return LoadTable(bytes);
}

bool HighScoreFile::Save(const HighScoreTable& table, std::ostream& errors) const {
  QDir().mkpath(QFileInfo(writePath_).absolutePath());
  QSaveFile file(writePath_);
  const std::string bytes = TableBytes(table);
  const bool saved =
      file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
      file.commit();
  if (!saved) {
    errors << "jadeink: could not save the high scores to " << Native(writePath_) << ": "
           << file.errorString().toStdString() << '\n';
  }
  return saved;
}

}  // namespace jadeink::records::store
