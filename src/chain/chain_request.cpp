// Reading the edits, searching and validating, in the order the dialog's button does it.
#include "chain/chain_request.h"

#include "chain/chain_validation.h"
#include "chain/edit_text.h"

namespace jadeink::chain {

ChainOutcome RunChainRequest(ChainSearch& search, const dictionary::IdiomTable& table,
                             const ChainEdits& edits, std::stop_token stop) {
  ChainOutcome outcome;
  outcome.searchLength = search.Run(StartCharacter(edits.start), ReadSignedDecimal(edits.seconds),
                                    ReadSignedDecimal(edits.maxCount), std::move(stop));
  const auto chain = search.BestChain();
  const int n = ValidChainLength(table, chain, static_cast<int>(chain.size()));
  outcome.idioms.assign(chain.begin(), chain.begin() + n);
  return outcome;
}

}  // namespace jadeink::chain
