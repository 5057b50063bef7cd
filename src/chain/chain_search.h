// ChainSearch: the depth-first search for the longest chain of idioms from a start character.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "chain/first_char_index.h"
#include "chain/millisecond_clock.h"
#include "chain/types.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

// The working state of the search: the index, the visited flags, the chain array and the deadline.
// One object serves any number of searches; each search starts from a cleared chain array and
// leaves every visited flag clear. The clock must outlive the object; the table is read once.
class ChainSearch {
 public:
  ChainSearch(const dictionary::IdiomTable& table, MillisecondClock& clock);

  // Clears the chain array, rebuilds the index, sets the deadline `seconds` from now and runs
  // FindChain from position 0. Returns the search length. A negative time counts as 0 and one
  // above MaxSeconds as MaxSeconds; a count above ChainRoom counts as ChainRoom, since the search
  // writes positions up to the count minus one. A stop requested through `stop` (from any
  // thread) ends the search as the deadline does, after the candidate it is trying.
  int Run(CharCode start, std::int32_t seconds, std::int32_t maxCount, std::stop_token stop = {});

  // The most idioms of any chain the running search has tried so far, for a progress display on
  // another thread.
  int LongestSoFar() const { return longestSoFar_.load(std::memory_order_relaxed); }

  // Entry p is the idiom last chosen for position p; entries past the first few may have been
  // overwritten by shorter branches (see ValidChainLength).
  std::span<const RecordNumber> Chain() const { return chain_; }

  // A copy of the first chain of the most idioms the last search tried, taken when it was found,
  // so that no later branch cuts it short: what a search shows.
  std::span<const RecordNumber> BestChain() const { return best_; }

 private:
  // One level of the recursive FindChain(c, p, count - p): the candidates of `character` from
  // `next` to `last`, and the longest length found among those tried.
  struct Frame {
    RecordNumber next;
    RecordNumber last;
    int best;
    CharCode character;
  };

  int FindChain(CharCode start, int count);
  void KeepBest(int position);
  void Open(int position, CharCode character);
  RecordNumber NextCandidate(Frame& frame) const;
  int Settle(int position, int count, int length);

  MillisecondClock& clock_;
  std::vector<CharCode> firstCharacters_;
  std::vector<CharCode> lastCharacters_;
  FirstCharIndex index_;
  std::vector<std::uint8_t> visited_;
  std::vector<RecordNumber> chain_;
  std::vector<RecordNumber> best_;
  std::vector<Frame> frames_;
  std::uint32_t deadline_ = 0;
  std::stop_token stop_;
  int deepest_ = 0;
  std::atomic<int> longestSoFar_ = 0;
};

}  // namespace jadeink::chain
