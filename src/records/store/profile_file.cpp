// Reading and writing the options through QSettings.
#include "records/store/profile_file.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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
  QSettings settings(path, QSettings::IniFormat);
  WritePreferences(preferences, [&](std::string_view key, const std::string& text) {
    settings.setValue(Key(key), QString::fromStdString(text));
  });
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  errors << "jadeink: could not save the options to " << QDir::toNativeSeparators(path).toStdString() << '\n';
  return false;
}

}  // namespace jadeink::records::store
