// Which of the shipped translations the desktop's preferred languages ask for.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace jadeink::language {

// The game's own texts are Chinese. The desktop's languages are read in order of preference: the
// first that is Chinese, or that one of `shipped` translates (by its full name, "en_GB", or by
// its language, "en"), decides. Nothing means the Chinese texts; so does a list with neither.
std::optional<QString> ChooseTranslation(const QStringList& uiLanguages, const QStringList& shipped);

}  // namespace jadeink::language
