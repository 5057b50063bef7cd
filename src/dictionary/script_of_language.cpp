// ScriptOfLanguage: language names are compared in lower case with '-' read as '_', without their
// encoding (".UTF-8") or modifier ("@euro").
#include "dictionary/script_of_language.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace jadeink::dictionary {
namespace {

std::vector<std::string> Parts(std::string_view language) {
  // find gives npos when the mark is absent, so the smaller of the two cuts at whichever comes
  // first: "zh_TW.UTF-8@euro" becomes "zh_TW".
  language = language.substr(0, std::min(language.find('.'), language.find('@')));
  // Starting from one empty part means front() always exists, and a name that begins with a
  // separator or is empty has an empty first part, not "zh".
  std::vector<std::string> parts(1);
  for (char c : language) {
    if (c == '_' || c == '-')
      parts.emplace_back();
    else
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return parts;
}

}  // namespace

std::optional<Script> ScriptOfLanguage(std::string_view language) {
  const std::vector<std::string> parts = Parts(language);
  if (parts.front() != "zh") return std::nullopt;
  auto has = [&parts](std::string_view part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  // Hans is tested first, so "zh-Hans-HK" stays simplified; HK and MO come before TW and Hant, so
  // "zh-Hant-MO" is Hong Kong.
  if (has("hans")) return Script::Simplified;
  if (has("hk") || has("mo")) return Script::HongKong;
  if (has("tw") || has("hant")) return Script::Taiwan;
  return Script::Simplified;
}

}  // namespace jadeink::dictionary
