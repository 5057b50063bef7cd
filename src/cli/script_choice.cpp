// ChooseScript: the desktop's languages in the order the desktop's own translations read them.
#include "cli/script_choice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/script_of_language.h"

namespace jadeink::cli {
namespace {

// LANGUAGE is split at every ':', so "zh_TW::en" yields "zh_TW", "" and "en", and an empty value
// yields one empty name; pos runs up to size inclusive so that the last name is kept.
std::vector<std::string> DesktopLanguages(const Environment& environment) {
  std::vector<std::string> languages;
  if (const char* list = environment("LANGUAGE")) {
    const std::string_view names(list);
    for (std::size_t pos = 0; pos <= names.size();) {
      const std::size_t end = std::min(names.find(':', pos), names.size());
      languages.emplace_back(names.substr(pos, end - pos));
      pos = end + 1;
    }
  }
  // Only the first of these that is set and non-empty is added, after all the LANGUAGE names.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = environment(name);
    if (locale && *locale) {
      languages.emplace_back(locale);
      break;
    }
  }
  return languages;
}

}  // namespace

// Languages are tried in list order, and the first that ScriptOfLanguage maps decides; unmapped
// ones are passed over.
dictionary::Script ChooseScript(std::optional<dictionary::Script> profile, const Environment& environment) {
  if (profile) return *profile;
  for (const std::string& language : DesktopLanguages(environment))
    if (const auto script = dictionary::ScriptOfLanguage(language)) return *script;
  return dictionary::Script::Simplified;
}

}  // namespace jadeink::cli
