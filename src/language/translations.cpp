// Loading the built-in translation files and Qt's own into the application, and the terminal's.
#include "language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "language/language_choice.h"

namespace jadeink::language {
namespace {

const QString Folder = QStringLiteral(":/translations");
const QString Prefix = QStringLiteral("jadeink_");
constexpr char ChineseName[] = "zh_CN";

// Qt's Chinese for a Chinese desktop in its own variant (zh_TW, ...), else simplified Chinese.
QString QtChineseFor(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages)
    if (entry.startsWith(QLatin1String("zh"))) return QLocale(entry).name();
  return QString::fromLatin1(ChineseName);
}

bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (translator->load(file, folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}

bool IsChinese(const QString& translation) { return translation.startsWith(QLatin1String("zh")); }

}  // namespace

QStringList ShippedTranslations() {
  QStringList languages;
  for (const QString& file : QDir(Folder).entryList({Prefix + "*.qm"}, QDir::Files, QDir::Name))
    languages << file.mid(Prefix.size()).chopped(3);
  languages.removeOne(QString::fromLatin1(ChineseName));
  return languages;
}

QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages) {
  const std::optional<QString> chosen = ChooseTranslation(uiLanguages, ShippedTranslations());
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!chosen) {
    Install(application, "qtbase_" + QtChineseFor(uiLanguages), qtFolder);
    return QString();
  }
  // Qt has no Hong Kong translation of its own; Taiwan's is the nearest.
  if (!Install(application, "qtbase_" + *chosen, qtFolder) && *chosen == QLatin1String("zh_HK"))
    Install(application, QStringLiteral("qtbase_zh_TW"), qtFolder);
  Install(application, Prefix + *chosen, Folder);
  return *chosen;
}

// For English the chosen file holds none of these texts, so they stay as the sources write them.
// The terminal's Chinese is simplified only: a Taiwan or Hong Kong desktop reads it too.
texts::Translator TerminalTranslator(const QStringList& uiLanguages) {
  QString language =
      ChooseTranslation(uiLanguages, ShippedTranslations()).value_or(QString::fromLatin1(ChineseName));
  if (IsChinese(language)) language = QString::fromLatin1(ChineseName);
  auto translator = std::make_shared<QTranslator>();
  if (!translator->load(Prefix + language, Folder)) return {};
  return [translator](const char* context, const char* text) {
    return translator->translate(context, text).toStdString();
  };
}

}  // namespace jadeink::language
