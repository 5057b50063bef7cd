// SurveyLongestChains: the longest chain from every start the table offers, proven or not, timed.
#pragma once

#include "chain/types.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

// Times are wall-clock seconds of FindLongestChain on the table, one start at a time; on a busy
// machine the processor time of the whole survey tells more.
struct SurveyFigures {
  int starts = 0;  // characters that begin at least one idiom
  int proven = 0;
  double medianSeconds = 0;
  double worstSeconds = 0;
  double totalSeconds = 0;
  double totalCpuSeconds = 0;
  CharCode worstStart = 0;
};

SurveyFigures SurveyLongestChains(const dictionary::IdiomTable& table);

}  // namespace jadeink::chain
