// Reading the options and writing them in place of their old lines, by the same rules.
#include "records/store/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "records/profile_text.h"
#include "storage/file_lock.h"
#include "storage/replace_file.h"
#include "texts/translate.h"

namespace jadeink::records::store {
namespace {

// The profile's text, empty when there is none; nothing when it exists but cannot be read, since
// writing it anew would lose whatever else it holds.
std::optional<QByteArray> CurrentText(const QString& path, QString& reason) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
    return std::nullopt;
  }
  QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    reason = file.errorString();
    return std::nullopt;
  }
  return text;
}

}  // namespace

QString DefaultProfilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/JadeInkBoard/jadeink.ini";
}

Preferences LoadProfile(const QString& path) {
  QString reason;
  const QByteArray text = CurrentText(path, reason).value_or(QByteArray());
  return ReadOptions(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

bool SaveProfile(const QString& path, const Preferences& preferences, std::ostream& errors) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const auto lock = storage::LockBeside(path);
  QString reason;
  const std::optional<QByteArray> old = CurrentText(path, reason);
  if (old &&
      storage::ReplaceFile(
          path,
          WithOptions(std::string_view(old->constData(), static_cast<std::size_t>(old->size())), preferences),
          reason)) {
    return true;
  }
  errors << "jadeink: "
         << texts::Filled(texts::Translate("ProfileFile", "could not save the options to %1: %2"),
                          {QDir::toNativeSeparators(path).toStdString(), reason.toStdString()})
         << '\n';
  return false;
}

}  // namespace jadeink::records::store
