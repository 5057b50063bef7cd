// One press of 接龙: the three edit texts in, the validated chain out.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "chain/chain_search.h"
#include "chain/types.h"

namespace jadeink::chain {

// The texts of the start, time and count edits, in GBK.
struct ChainEdits {
  std::string start;
  std::string seconds;
  std::string maxCount;
};

struct ChainOutcome {
  int searchLength = 0;
  std::vector<RecordNumber> idioms;  // the search's best chain, checked
};

// `stop` ends the search early, as ChainSearch::Run describes; the chain found so far is kept.
ChainOutcome RunChainRequest(ChainSearch& search, const dictionary::IdiomTable& table,
                             const ChainEdits& edits, std::stop_token stop = {});

}  // namespace jadeink::chain
