// Recognising CLI11's error messages by their wording and writing them anew through Translate.
#include "cli/parse_error_text.h"

#include <CLI/CLI.hpp>
#include <array>
#include <optional>
#include <regex>

#include "texts/translate.h"

namespace jadeink::cli {
namespace {

using texts::Translate;

// Up to three words that a pattern takes from a message; those it does not take stay empty.
using Words = std::array<std::string, 3>;

std::optional<Words> Match(const std::string& message, const char* pattern) {
  std::smatch match;
  if (!std::regex_match(message, match, std::regex(pattern))) return std::nullopt;
  Words words;
  for (std::size_t i = 1; i < match.size() && i <= words.size(); ++i) words[i - 1] = match[i].str();
  return words;
}

std::string Filled(const std::string& text, const Words& words) {
  return texts::Filled(text, {words[0], words[1], words[2]});
}

}  // namespace

std::string ParseErrorText(const CLI::ParseError& error) {
  const std::string message = error.what();
  if (const auto words = Match(message, "The following argument was not expected: (.*)"))
    return Filled(Translate("CommandLine", "The following argument was not expected: %1"), *words);
  if (const auto words = Match(message, "The following arguments were not expected: (.*)"))
    return Filled(Translate("CommandLine", "The following arguments were not expected: %1"), *words);
  if (const auto words = Match(message, "(\\S+) excludes (\\S+)"))
    return Filled(Translate("CommandLine", "%1 excludes %2"), *words);
  if (const auto words = Match(message, "(\\S+): (\\d+) required (.+) missing"))
    return Filled(Translate("CommandLine", "%1: %2 required %3 missing"), *words);
  if (const auto words = Match(message, "(\\S+): At Most (\\d+) required but received (\\d+)"))
    return Filled(Translate("CommandLine", "%1: At Most %2 required but received %3"), *words);
  return message;
}

}  // namespace jadeink::cli
