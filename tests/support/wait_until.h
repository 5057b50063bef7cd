// Waiting in tests for a condition, never for a length of time.
#pragma once

#include <chrono>
#include <functional>

namespace jadeink::testing {

// Long enough for a loaded, shared machine; a test that passes never waits this long.
inline constexpr std::chrono::milliseconds DefaultWait{10'000};

// Runs the calling thread's Qt events (timers, queued signals, deferred deletes) until
// `condition` holds or `timeout` has passed; whether it holds. Also serves a test without a Qt
// application, where it only polls, for a condition another thread brings about.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = DefaultWait);

}  // namespace jadeink::testing
