// The texts the program writes to the terminal, in the player's language through a hook.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace jadeink::texts {

// Turns a text, English in the sources, into the player's language (UTF-8), or gives nothing
// (an empty string) for a text it does not know. `context` groups the texts as the translation
// files do.
using Translator = std::function<std::string(const char* context, const char* text)>;

// Installs the translator for the rest of the run, before any text is written; the program
// with a window installs one, the headless program none.
void SetTranslator(Translator translator);

// The text in the player's language; the English text itself without a translator or a
// translation. lupdate is told to read this name as its own "translate", so that it finds the
// texts; both arguments must therefore be string literals.
std::string Translate(const char* context, const char* text);

// `text` with "%1", "%2", ... replaced by the values in order, as the translations place them.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace jadeink::texts
