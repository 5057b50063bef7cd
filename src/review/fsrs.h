// The FSRS-6 memory model with its default parameters: how stability and difficulty change with
// a grade, and the interval that keeps recall at the desired retention.
#pragma once

#include <array>

#include "review/card.h"

namespace jadeink::review {

// The 21 default weights of FSRS-6 (w0 … w20; w20 is the forgetting curve's decay).
inline constexpr std::array<double, 21> DefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double DesiredRetention = 0.9;
inline constexpr int MaximumInterval = 36500;

struct MemoryState {
  double Stability = 0;
  double Difficulty = 0;
};

// The probability of recall `elapsedDays` after a review that left `stability`.
double Retrievability(int elapsedDays, double stability);

// The memory after a review graded `grade`, `elapsedDays` calendar days after the last one; a
// state of zeros is a card's first review. Without same-day steps a review on the same day
// (0 days) is scheduled like any other.
MemoryState NextMemoryState(MemoryState memory, int elapsedDays, Grade grade);

// The days until the next review of a card of this stability, 1 to MaximumInterval, before the
// four grades' intervals are put in order.
int NextInterval(double stability);

}  // namespace jadeink::review
