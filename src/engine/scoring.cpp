// ClearingScore in integers, reproducing the extended-precision computation it replaced.
#include "engine/scoring.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace jadeink::engine {
namespace {

// The double nearest 1.24 lies 0.04 units of 2^-52 below 31/25, so the exact product is
// 31 * base / 25 - base / (25 * 2^52). Where 25 does not divide the base, the fraction is at least
// 1/25 and that deficit cannot reach the next integer. Where it does (base = 25 * j, j >= 1), the
// product is the integer 31 * j less j * 2^-52, exact in 64 bits since 31 * j < 2^12, and the sum
// S - j * 2^-52 (S = chain + 31 * j) keeps its deficit unless one unit in its last place,
// 2^(e - 63) for S - 1 in [2^e, 2^(e+1)), is at least twice the deficit: then it rounds up to S
// (a tie goes to S, whose last bit is even there).
std::int64_t LevelTwoScore(std::int64_t chainScore, std::int64_t base) {
  const std::int64_t whole = chainScore + 31 * base / 25;
  if (base == 0 || base % 25 != 0) return whole;
  const std::int64_t j = base / 25;
  const int e = std::bit_width(static_cast<std::uint64_t>(whole - 1)) - 1;
  const bool roundsUpToWhole = e >= 12 && j <= (std::int64_t{1} << (e - 12));
  return roundsUpToWhole ? whole : whole - 1;
}

// Levels 1 and 3 multiply by 1 and 1.5, exact in any binary format.
std::int64_t ExactScore(std::int64_t chainScore, std::int64_t base, int level) {
  return level == 1 ? chainScore + base : chainScore + 3 * base / 2;
}

}  // namespace

std::int32_t ClearingScore(std::int32_t chainScore, std::int32_t base, int level) {
  assert(chainScore >= 0 && base >= 0 && base <= MaxClearingBase && level >= 1 && level <= 3);
  const std::int64_t score =
      level == 2 ? LevelTwoScore(chainScore, base) : ExactScore(chainScore, base, level);
  return static_cast<std::int32_t>(std::min<std::int64_t>(score, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace jadeink::engine
