// The FSRS-6 formulas. Each intermediate value is rounded to 8 decimals, and halves round up, as
// the reference implementation (npm ts-fsrs 5.4.2) does: its schedules are the ones to agree
// with, and an interval can turn on the last digit of a stability.
#include "review/fsrs.h"

#include <algorithm>
#include <cmath>

namespace jadeink::review {
namespace {

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = 36500;
const auto& W = DefaultWeights;

// Rounds halves towards positive infinity, unlike std::round.
double RoundHalfUp(double value) {
  const double whole = std::floor(value);
  return value - whole >= 0.5 ? whole + 1 : whole;
}

double Round8(double value) { return RoundHalfUp(value * 1e8) / 1e8; }

double Decay() { return -W[20]; }

// Chosen so that recall is 90% when the elapsed days equal the stability.
double DecayFactor() { return Round8(std::exp(std::pow(Decay(), -1) * std::log(0.9)) - 1); }

double IntervalModifier() { return Round8((std::pow(DesiredRetention, 1 / Decay()) - 1) / DecayFactor()); }

double InitialStability(Grade grade) { return std::max(W[static_cast<int>(grade) - 1], 0.1); }

double InitialDifficulty(Grade grade) {
  return Round8(W[4] - std::exp((static_cast<int>(grade) - 1) * W[5]) + 1);
}

// Hard lowers and Easy raises difficulty, less so the nearer it is to 10; then it reverts a
// little towards the first difficulty of an Easy card.
double NextDifficulty(double difficulty, Grade grade) {
  const double change = -W[6] * (static_cast<int>(grade) - 3);
  const double damped = difficulty + Round8(change * (10 - difficulty) / 9);
  const double reverted = Round8(W[7] * InitialDifficulty(Grade::Easy) + (1 - W[7]) * damped);
  return std::clamp(reverted, 1.0, 10.0);
}

double RecallStability(MemoryState memory, double recall, Grade grade) {
  const double hardPenalty = grade == Grade::Hard ? W[15] : 1;
  const double easyBonus = grade == Grade::Easy ? W[16] : 1;
  const double s = memory.Stability;
  const double growth = std::exp(W[8]) * (11 - memory.Difficulty) * std::pow(s, -W[9]) *
                        (std::exp((1 - recall) * W[10]) - 1) * hardPenalty * easyBonus;
  return Round8(std::clamp(s * (1 + growth), MinimumStability, MaximumStability));
}

// A lapse never raises stability.
double ForgetStability(MemoryState memory, double recall) {
  const double s = memory.Stability;
  const double afterFailure =
      Round8(std::clamp(W[11] * std::pow(memory.Difficulty, -W[12]) * (std::pow(s + 1, W[13]) - 1) *
                            std::exp((1 - recall) * W[14]),
                        MinimumStability, MaximumStability));
  return std::min(std::max(Round8(s), MinimumStability), afterFailure);
}

}  // namespace

double Retrievability(int elapsedDays, double stability) {
  return Round8(std::pow(1 + DecayFactor() * elapsedDays / stability, Decay()));
}

MemoryState NextMemoryState(MemoryState memory, int elapsedDays, Grade grade) {
  if (memory.Stability == 0 && memory.Difficulty == 0)
    return {InitialStability(grade), std::clamp(InitialDifficulty(grade), 1.0, 10.0)};
  const double recall = Retrievability(elapsedDays, memory.Stability);
  const double stability =
      grade == Grade::Again ? ForgetStability(memory, recall) : RecallStability(memory, recall, grade);
  return {stability, NextDifficulty(memory.Difficulty, grade)};
}

int NextInterval(double stability) {
  const double days = RoundHalfUp(stability * IntervalModifier());
  return static_cast<int>(std::min(std::max(1.0, days), static_cast<double>(MaximumInterval)));
}

}  // namespace jadeink::review
