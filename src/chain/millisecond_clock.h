// The millisecond tick count that bounds a chain search, behind an interface so tests can drive it.
#pragma once

#include <chrono>
#include <cstdint>

namespace jadeink::chain {

// A monotonic counter of milliseconds that wraps at 2^32, like the system tick count.
class MillisecondClock {
 public:
  virtual ~MillisecondClock() = default;
  virtual std::uint32_t Now() = 0;
};

// Counts from its own construction, so the 32-bit count wraps only after 49 days of one clock's
// life rather than at an arbitrary moment of the machine's uptime.
class SteadyMillisecondClock final : public MillisecondClock {
 public:
  std::uint32_t Now() override;

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace jadeink::chain
