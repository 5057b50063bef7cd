// ChooseScript: language names are compared in lower case with '-' read as '_', without their
// encoding (".UTF-8") or modifier ("@euro").
#include "cli/script_choice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace jadeink::cli {
namespace {

std::vector<std::string> Parts(std::string_view language) {
  language = language.substr(0, std::min(language.find('.'), language.find('@')));
  std::vector<std::string> parts(1);
  for (char c : language) {
    if (c == '_' || c == '-')
      parts.emplace_back();
    else
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return parts;
}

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

std::optional<dictionary::Script> ScriptOfLanguage(std::string_view language) {
  const std::vector<std::string> parts = Parts(language);
  if (parts.front() != "zh") return std::nullopt;
  auto has = [&parts](std::string_view part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  if (has("hans")) return dictionary::Script::Simplified;
  if (has("hk") || has("mo")) return dictionary::Script::HongKong;
  if (has("tw") || has("hant")) return dictionary::Script::Taiwan;
  return dictionary::Script::Simplified;
}

dictionary::Script ChooseScript(std::optional<dictionary::Script> profile, const Environment& environment) {
  if (profile) return *profile;
  for (const std::string& language : DesktopLanguages(environment))
    if (const auto script = ScriptOfLanguage(language)) return *script;
  return dictionary::Script::Simplified;
}

}  // namespace jadeink::cli
