// The command line as a list of words, with the strict reading of options and their numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jadeink::cli {

class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}
  Arguments(int argc, const char* const* argv);

  bool Empty() const { return words_.empty(); }
  const std::vector<std::string>& Words() const { return words_; }
  bool Has(std::string_view option) const;
  // The word after the option; nothing when the option is absent or last.
  std::optional<std::string> Value(std::string_view option) const;
  // Options that are not in `known` (options taking a value skip that value); empty when all are.
  std::vector<std::string> Unknown(const std::vector<std::string_view>& flags,
                                   const std::vector<std::string_view>& withValue) const;

 private:
  std::vector<std::string> words_;
};

// A whole decimal number in [low, high], nothing else; nothing when the text is not one.
std::optional<long long> ParseNumber(std::string_view text, long long low, long long high);

}  // namespace jadeink::cli
