// Installs the translation of the game's texts and of Qt's own for the player's language, and
// gives the translator of the terminal's texts.
#pragma once

#include <QString>
#include <QStringList>

#include "dictionary/script.h"
#include "texts/translate.h"

class QCoreApplication;

namespace jadeink::language {

// The languages the program carries a translation of the game's texts for, from its built-in
// translation files. The Chinese file is not among them: it holds the Chinese of the texts
// written in English in the sources, those of the terminal.
QStringList ShippedTranslations();

// Installs, for the language that `uiLanguages` asks for (see ChooseTranslation), the game's
// translation and Qt's own ("qtbase", from Qt's translations folder), so that every text made
// afterwards is in that language. Chinese, the game's own language, installs only Qt's Chinese.
// Returns the chosen translation, empty for Chinese. Call it once, before any window is built.
// The terminal's texts have their own translator (TerminalTranslator).
QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages);

// Where the game speaks Chinese (its own texts, or Taiwan's or Hong Kong's translation, are
// installed), replaces the installed translations with those of `script`'s region: the game's own
// simplified texts with Qt's simplified Chinese, or Taiwan's, or Hong Kong's; a translation into
// another language (English) stays. Returns whether the translations changed: then every text
// made before must be made again. Windows and widgets already shown are not renamed here.
bool FollowScript(QCoreApplication& application, dictionary::Script script);

// Translates the texts the program writes to the terminal, English in the sources, into the
// language that `uiLanguages` asks for: simplified Chinese (from jadeink_zh_CN) wherever the game
// speaks Chinese, Taiwan's and Hong Kong's desktops too. Reads the built-in file on its own, so the command
// line can use it before any application object exists.
texts::Translator TerminalTranslator(const QStringList& uiLanguages);

}  // namespace jadeink::language
