// FindChain without recursion: an explicit stack of levels visits candidates in the same order
// as the recursive form and gives the same results, and 9999 levels cost no machine stack.
#include "chain/chain_search.h"

#include <algorithm>

namespace jadeink::chain {

ChainSearch::ChainSearch(const dictionary::IdiomTable& table, MillisecondClock& clock)
    : clock_(clock),
      firstCharacters_(static_cast<std::size_t>(table.RecordCount())),
      lastCharacters_(static_cast<std::size_t>(table.RecordCount())),
      visited_(static_cast<std::size_t>(table.RecordCount())),
      chain_(ChainRoom),
      frames_(ChainRoom) {
  for (RecordNumber i = 0; i < table.RecordCount(); ++i) {
    firstCharacters_[static_cast<std::size_t>(i)] = table.Character(i, 0);
    lastCharacters_[static_cast<std::size_t>(i)] = table.Character(i, 3);
  }
}

int ChainSearch::Run(CharCode start, std::int32_t seconds, std::int32_t maxCount, std::stop_token stop) {
  std::fill(chain_.begin(), chain_.end(), 0);
  best_.clear();
  stop_ = std::move(stop);
  deepest_ = 0;
  longestSoFar_.store(0, std::memory_order_relaxed);
  index_.Build(firstCharacters_);
  // The deadline wraps with the tick count and is compared unsigned, which reads it right only
  // within 2^31 ms of now: a negative time would otherwise wrap to a deadline weeks ahead
  // instead of one already passed.
  const auto limit = static_cast<std::uint32_t>(std::clamp(seconds, 0, MaxSeconds));
  deadline_ = limit * 1000u + clock_.Now();
  return FindChain(start, std::min(maxCount, ChainRoom));
}

// Level p stands for the recursive call FindChain(c, p, count - p). A level either descends into
// its current candidate or ends, handing its length to the level above, which settles that
// candidate and may end in turn.
int ChainSearch::FindChain(CharCode start, int count) {
  int position = 0;
  Open(position, start);
  for (;;) {
    Frame& frame = frames_[static_cast<std::size_t>(position)];
    int ended;
    const RecordNumber candidate = NextCandidate(frame);
    if (candidate < 0) {
      ended = frame.best;
    } else {
      visited_[static_cast<std::size_t>(candidate)] = 1;
      if (position >= deepest_) KeepBest(position);
      if (count - position > 1) {
        Open(++position, lastCharacters_[static_cast<std::size_t>(candidate)]);
        continue;
      }
      ended = Settle(position, count, 1);
    }
    while (ended >= 0) {
      if (position == 0) return ended;
      --position;
      ended = Settle(position, count, 1 + ended);
    }
  }
}

// The levels' current candidates down to `position` are the deepest chain yet. Copying it costs
// its length each time the depth grows, a few milliseconds for a chain of thousands.
void ChainSearch::KeepBest(int position) {
  deepest_ = position + 1;
  best_.resize(static_cast<std::size_t>(deepest_));
  for (std::size_t p = 0; p < best_.size(); ++p) best_[p] = frames_[p].next;
  longestSoFar_.store(deepest_, std::memory_order_relaxed);
}

void ChainSearch::Open(int position, CharCode character) {
  const RecordRange range = index_.Range(character);
  frames_[static_cast<std::size_t>(position)] = Frame{range.first, range.last, 0, character};
}

RecordNumber ChainSearch::NextCandidate(Frame& frame) const {
  for (; frame.next <= frame.last; ++frame.next) {
    const auto i = static_cast<std::size_t>(frame.next);
    if (!visited_[i] && firstCharacters_[i] == frame.character) return frame.next;
  }
  return -1;
}

// The current candidate of the level at `position` has been explored to `length` idioms. Returns
// the level's result when the level ends here (count reached, deadline passed or stop
// requested), else -1.
int ChainSearch::Settle(int position, int count, int length) {
  Frame& frame = frames_[static_cast<std::size_t>(position)];
  const RecordNumber candidate = frame.next;
  visited_[static_cast<std::size_t>(candidate)] = 0;
  if (length >= count - position) {
    chain_[static_cast<std::size_t>(position)] = candidate;
    return length;
  }
  if (length > frame.best) {
    chain_[static_cast<std::size_t>(position)] = candidate;
    frame.best = length;
  }
  if (clock_.Now() >= deadline_ || stop_.stop_requested()) return frame.best;
  ++frame.next;
  return -1;
}

}  // namespace jadeink::chain
