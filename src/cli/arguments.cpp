// Strict option reading: a number must be all digits (an optional sign) and within its range.
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>

namespace jadeink::cli {

// argv[0] is skipped; min(argc, 1) keeps the range empty when argc is 0.
Arguments::Arguments(int argc, const char* const* argv) : words_(argv + std::min(argc, 1), argv + argc) {}

bool Arguments::Has(std::string_view option) const {
  return std::find(words_.begin(), words_.end(), option) != words_.end();
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
  const auto it = std::find(words_.begin(), words_.end(), option);
  // Only the first occurrence of the option counts.
  if (it == words_.end() || it + 1 == words_.end()) return std::nullopt;
  return *(it + 1);
}

std::vector<std::string> Arguments::Unknown(const std::vector<std::string_view>& flags,
                                            const std::vector<std::string_view>& withValue) const {
  std::vector<std::string> unknown;
  // The word after a value-taking option is skipped even when it looks like an option. Every other
  // word not listed as a flag, positional words included, is reported.
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::string& word = words_[i];
    if (std::find(withValue.begin(), withValue.end(), word) != withValue.end()) {
      ++i;
    } else if (std::find(flags.begin(), flags.end(), word) == flags.end()) {
      unknown.push_back(word);
    }
  }
  return unknown;
}

std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars takes a leading '-' but not '+', so one '+' is skipped here. A lone "+" then
  // leaves nothing to parse and fails.
  if (!text.empty() && text.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // `end != last` rejects trailing characters such as "12x"; from_chars itself rejects leading
  // blanks. For example, ParseNumber("+7", 1, 10) gives 7, while "11" gives nothing.
  if (text.empty() || error != std::errc() || end != last || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace jadeink::cli
