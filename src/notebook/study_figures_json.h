// The statistics' figures as the JSON of `jadeink --stats`.
#pragma once

#include <string>

#include "notebook/study_figures.h"

namespace jadeink::notebook {

// One line: met, reviewed, mature, the streaks, the reviews per day and the forecast (30 days each,
// today first, by local date) and the retention of 7, 30 and 365 days (null without a review to count).
std::string StatisticsJson(const StudyFigures& figures);

}  // namespace jadeink::notebook
