// The score of one clearing, formed in 80-bit extended precision as the level factors demand.
#pragma once

#include <cstdint>

namespace jadeink::engine {

// The score factor of a level (1 to 3); Level 2's is the double nearest to 1.24, just below it.
double LevelFactor(int level);

// trunc(chainScore + base * LevelFactor(level)), the product and the sum in extended precision.
std::int32_t ClearingScore(std::int32_t chainScore, std::int32_t base, int level);

}  // namespace jadeink::engine
