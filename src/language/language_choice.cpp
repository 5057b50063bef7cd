// Matching the desktop's languages ("en-GB", "zh-Hans-CN", "C") with the shipped translations.
#include "language/language_choice.h"

#include "dictionary/script_of_language.h"

namespace jadeink::language {
namespace {

QString Normalised(QString name) { return name.replace('-', '_'); }

QString LanguageOf(const QString& name) { return name.section('_', 0, 0).toLower(); }

// The translation a Chinese language's region writes: none for simplified Chinese, the game's own.
QString TraditionalTranslationOf(const QString& name) {
  const auto script = dictionary::ScriptOfLanguage(name.toStdString());
  if (script == dictionary::Script::Taiwan) return QStringLiteral("zh_TW");
  if (script == dictionary::Script::HongKong) return QStringLiteral("zh_HK");
  return QString();
}

}  // namespace

std::optional<QString> ChooseTranslation(const QStringList& uiLanguages, const QStringList& shipped) {
  for (const QString& entry : uiLanguages) {
    const QString name = Normalised(entry);
    const QString language = LanguageOf(name);
    if (language == QLatin1String("zh")) {
      const QString traditional = TraditionalTranslationOf(name);
      if (!traditional.isEmpty() && shipped.contains(traditional)) return traditional;
      return std::nullopt;
    }
    if (shipped.contains(name)) return name;
    if (shipped.contains(language)) return language;
  }
  return std::nullopt;
}

}  // namespace jadeink::language
