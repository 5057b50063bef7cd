// The table a first start shows: ten anonymous rows with scores from the classic 15-bit generator.
#pragma once

#include <cstdint>

#include "records/high_score_table.h"

namespace jadeink::records {

// The linear congruential generator whose first draws from state 1 give the built-in scores.
class FifteenBitGenerator {
 public:
  explicit FifteenBitGenerator(std::uint32_t state = 1) : state_(state) {}
  // 0 to 32767.
  std::int32_t Next() {
    state_ = state_ * 22695477U + 1U;
    return static_cast<std::int32_t>((state_ >> 16U) & 32767U);
  }

 private:
  std::uint32_t state_;
};

// Rows in draw order (546, 330, 1182, ...), every one "佚名" at level 1; not yet sorted.
HighScoreTable BuiltInTable();

}  // namespace jadeink::records
