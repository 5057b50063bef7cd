// The replayable seed of the random tests.
#include "support/test_seed.h"

#include <charconv>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string_view>

namespace jadeink::testing {

std::uint32_t TestSeed() {
  const char* fixed = std::getenv("JADEINK_TEST_SEED");
  if (fixed == nullptr) return std::random_device{}();
  const std::string_view text(fixed);
  std::uint32_t seed = 0;
  // from_chars must consume the whole text: "42x" stops before the x, "" and "-1" fail, and
  // 4294967296 reports result_out_of_range. Each of these throws.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("JADEINK_TEST_SEED is not a seed from 0 to 4294967295: " + std::string(text));
  return seed;
}

// Matches what TestSeed parses back: seed 7 gives "JADEINK_TEST_SEED=7".
std::string ReplayLine(std::uint32_t seed) { return "JADEINK_TEST_SEED=" + std::to_string(seed); }

}  // namespace jadeink::testing
