// Reading the options through QSettings, and writing them in place of their old lines.
#include "records/store/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "records/profile_text.h"
#include "records/store/file_lock.h"
#include "records/store/replace_file.h"
#include "texts/translate.h"

namespace jadeink::records::store {
namespace {

QString Key(std::string_view key) {
  return QString::fromLatin1(ProfileSection.data(), static_cast<qsizetype>(ProfileSection.size())) + '/' +
         QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// An INI value with a comma reads back as a list; its first byte is still what counts.
std::string ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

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
  const QSettings settings(path, QSettings::IniFormat);
  return ReadPreferences([&](std::string_view key) -> std::optional<std::string> {
    const QVariant value = settings.value(Key(key));
    if (!value.isValid()) return std::nullopt;
    return ValueText(value);
  });
}

bool SaveProfile(const QString& path, const Preferences& preferences, std::ostream& errors) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const auto lock = LockBeside(path);
  QString reason;
  const std::optional<QByteArray> old = CurrentText(path, reason);
  if (old &&
      ReplaceFile(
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
