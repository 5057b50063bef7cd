// A grade as it was written: enough to take it back exactly.
#pragma once

#include <cstdint>
#include <string>

#include "review/card.h"
#include "review/scheduler.h"

namespace jadeink::review {

struct WrittenGrade {
  std::string Idiom;
  Card Before;
  ReviewOutcome After;
  std::int64_t ReviewId = 0;  // its line in the review log
};

}  // namespace jadeink::review
