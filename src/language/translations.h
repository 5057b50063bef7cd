// Installs the translation of the game's texts and of Qt's own for the player's language.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace jadeink::language {

// The languages the program carries a translation for, from its built-in translation files.
QStringList ShippedTranslations();

// Installs, for the language that `uiLanguages` asks for (see ChooseTranslation), the game's
// translation and Qt's own ("qtbase", from Qt's translations folder), so that every text made
// afterwards is in that language. Chinese, the game's own language, installs only Qt's Chinese.
// Returns the chosen translation, empty for Chinese. Call it once, before any window is built.
QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages);

}  // namespace jadeink::language
