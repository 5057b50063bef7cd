// Matching the desktop's languages ("en-GB", "zh-Hans-CN", "C") with the shipped translations.
#include "language/language_choice.h"

namespace jadeink::language {
namespace {

QString Normalised(QString name) { return name.replace('-', '_'); }

QString LanguageOf(const QString& name) { return name.section('_', 0, 0).toLower(); }

}  // namespace

std::optional<QString> ChooseTranslation(const QStringList& uiLanguages, const QStringList& shipped) {
  for (const QString& entry : uiLanguages) {
    const QString name = Normalised(entry);
    const QString language = LanguageOf(name);
    if (language == QLatin1String("zh")) return std::nullopt;
    if (shipped.contains(name)) return name;
    if (shipped.contains(language)) return language;
  }
  return std::nullopt;
}

}  // namespace jadeink::language
