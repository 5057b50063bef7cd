// The steady clock read as 32-bit milliseconds.
#include "chain/millisecond_clock.h"

namespace jadeink::chain {

std::uint32_t SteadyMillisecondClock::Now() {
  const auto elapsed = std::chrono::steady_clock::now() - origin_;
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace jadeink::chain
