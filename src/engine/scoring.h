// The score of one clearing, in integers, as the level factors (1, 1.24, 1.5) give it.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace jadeink::engine {

// The largest base a clearing can have: a full board's tenth and two points per removed bead.
inline constexpr std::int32_t MaxClearingBase = CellCount / 10 + 2 * CellCount;

// trunc(chainScore + base * factor) as the game has always formed it: the level's factor as a
// double, the product and the sum rounded to 64 significant bits (x87 extended precision), so
// that Level 2's factor, which lies just below 1.24, costs a point where 25 divides the base and
// the sum is small. Exact on every machine; a result beyond int32 is held at its largest value.
// chainScore >= 0, 0 <= base <= MaxClearingBase, level 1 to 3.
std::int32_t ClearingScore(std::int32_t chainScore, std::int32_t base, int level);

}  // namespace jadeink::engine
