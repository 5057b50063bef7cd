// Which of the shipped translations the desktop's preferred languages ask for.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace jadeink::language {

// The game's own texts are simplified Chinese. The desktop's languages are read in order of
// preference: the first that is Chinese, or that one of `shipped` translates (by its full name,
// "en_GB", or by its language, "en"), decides. Chinese of Taiwan takes "zh_TW" and Chinese of Hong
// Kong or Macau "zh_HK" (dictionary::ScriptOfLanguage) when shipped. Nothing means the Chinese
// texts; so does a list with neither.
std::optional<QString> ChooseTranslation(const QStringList& uiLanguages, const QStringList& shipped);

}  // namespace jadeink::language
