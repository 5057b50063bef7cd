// The game's own random generator (PCG32), so that a seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace jadeink::engine {

class Random {
 public:
  Random() : Random(0) {}
  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    state_ = 0;
    Step();
    state_ += seed;
    Step();
  }

  // An evenly distributed value in 0 .. 2^31 - 1; a choice among n takes Next() % n.
  std::int32_t Next() { return static_cast<std::int32_t>(Step() >> 1); }

  // The whole state: a generator made from it draws what this one would draw next, so that a
  // game kept between runs deals on as it would have without the break. Every value is valid.
  std::uint64_t State() const { return state_; }
  static Random FromState(std::uint64_t state) {
    Random random;
    random.state_ = state;
    return random;
  }

 private:
  std::uint32_t Step() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + Increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
  }

  static constexpr std::uint64_t Increment = 1442695040888963407ULL;
  std::uint64_t state_ = 0;
};

}  // namespace jadeink::engine
