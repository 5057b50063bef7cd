// The seed of a random test: fresh on every run, fixed by JADEINK_TEST_SEED to replay a failure.
#pragma once

#include <cstdint>
#include <string>

namespace jadeink::testing {

// JADEINK_TEST_SEED when it is set, else a fresh random seed. Throws std::invalid_argument when
// the variable holds anything but a number that fits 32 bits.
std::uint32_t TestSeed();

// "JADEINK_TEST_SEED=<seed>": what a random test prints with every failure (SCOPED_TRACE), so
// that the failing run can be replayed.
std::string ReplayLine(std::uint32_t seed);

}  // namespace jadeink::testing
