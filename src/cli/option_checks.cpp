// WholeNumber: a strict decimal reading with its range, as a validator of the option parser.
#include "cli/option_checks.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "texts/translate.h"

namespace jadeink::cli {
namespace {

// Skips one leading '+' because from_chars does not take it, then demands a digit, which rules out
// '-' and blanks: "-5", " 5", "" and "+" all give nothing, while "+7" reads as 7.
std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last || *first < '0' || *first > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(first, last, value);
  // end != last rejects trailing text such as "12a" or the "x10" left of "0x10", since from_chars
  // reads base 10 only; overflow sets an error and fails like any malformed text.
  if (error != std::errc() || end != last || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

// The range phrase is built once and serves both as the validator's description and inside every
// failure message.
CLI::Validator WholeNumber(long long low, long long high) {
  const std::string range = texts::Filled(texts::Translate("OptionChecks", "a whole number from %1 to %2"),
                                          {std::to_string(low), std::to_string(high)});
  return CLI::Validator(
      [low, high, range](std::string& text) {
        const std::optional<long long> value = ParseNumber(text, low, high);
        if (!value)
          return texts::Filled(texts::Translate("OptionChecks", "needs %1, not '%2'"), {range, text});
        // Rewrites the option's text in plain decimal, so "+007" becomes "7" before the library
        // converts it; the empty string returned means the text passed.
        text = std::to_string(*value);
        return std::string();
      },
      range);
}

}  // namespace jadeink::cli
