// ClearingScore: long double is the x87 80-bit format on x86-64, which keeps the deficit of 1.24.
#include "engine/scoring.h"

#include <array>
#include <cassert>
#include <limits>

namespace jadeink::engine {

static_assert(std::numeric_limits<long double>::digits == 64, "scoring needs a 64-bit significand");

double LevelFactor(int level) {
  static constexpr std::array<double, 3> Factors{1.0, 1.24, 1.5};
  assert(level >= 1 && level <= 3);
  return Factors[static_cast<std::size_t>(level - 1)];
}

std::int32_t ClearingScore(std::int32_t chainScore, std::int32_t base, int level) {
  const long double product = static_cast<long double>(base) * static_cast<long double>(LevelFactor(level));
  const long double sum = static_cast<long double>(chainScore) + product;
  return static_cast<std::int32_t>(sum);
}

}  // namespace jadeink::engine
