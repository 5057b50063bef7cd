// Loading the built-in translation files and Qt's own into the application, and the terminal's.
#include "language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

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

// Each translator installed here is a child of the application named after its file
// ("jadeink_zh_TW", "qtbase_zh_TW"), so that FollowScript sees which are installed.
bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
  auto* translator = new QTranslator(&application);
  translator->setObjectName(file);
  if (translator->load(file, folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}

bool IsChinese(const QString& translation) { return translation.startsWith(QLatin1String("zh")); }

// The game's translation and Qt's own for `chosen`, or for the game's Chinese texts with Qt's
// Chinese in `qtChinese`.
void InstallChosen(QCoreApplication& application, const std::optional<QString>& chosen,
                   const QString& qtChinese) {
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!chosen) {
    Install(application, "qtbase_" + qtChinese, qtFolder);
    return;
  }
  // Qt has no Hong Kong translation of its own; Taiwan's is the nearest.
  if (!Install(application, "qtbase_" + *chosen, qtFolder) && *chosen == QLatin1String("zh_HK"))
    Install(application, QStringLiteral("qtbase_zh_TW"), qtFolder);
  Install(application, Prefix + *chosen, Folder);
}

QList<QTranslator*> Installed(QCoreApplication& application) {
  return application.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
}

// The game's translation installed now: nothing for its own Chinese texts.
std::optional<QString> InstalledTranslation(QCoreApplication& application) {
  for (const QTranslator* translator : Installed(application))
    if (translator->objectName().startsWith(Prefix)) return translator->objectName().mid(Prefix.size());
  return std::nullopt;
}

std::optional<QString> TranslationOf(dictionary::Script script) {
  switch (script) {
    case dictionary::Script::Simplified:
      return std::nullopt;
    case dictionary::Script::Taiwan:
      return QStringLiteral("zh_TW");
    case dictionary::Script::HongKong:
      return QStringLiteral("zh_HK");
  }
  return std::nullopt;
}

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
  InstallChosen(application, chosen, QtChineseFor(uiLanguages));
  return chosen.value_or(QString());
}

// A desktop that reads the game in Chinese (its own texts, or Taiwan's or Hong Kong's) reads it in
// the script of the idioms; one that reads another language keeps it.
bool FollowScript(QCoreApplication& application, dictionary::Script script) {
  const std::optional<QString> installed = InstalledTranslation(application);
  if (installed && !IsChinese(*installed)) return false;
  const std::optional<QString> wanted = TranslationOf(script);
  if (wanted == installed) return false;
  for (QTranslator* translator : Installed(application)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  InstallChosen(application, wanted, QString::fromLatin1(ChineseName));
  return true;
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
