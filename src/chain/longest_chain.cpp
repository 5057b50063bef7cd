// The longest chain: the flow bound, the trail through the idioms it keeps, and what to do when
// those idioms fall apart.
//
// The idioms the flow keeps are balanced, so from the start they form one trail plus, possibly,
// closed loops of idioms that share no character with it. Those loops count towards the bound,
// but no chain can take them as they are. Each such outcome is tried again two ways: without the
// stranded idioms, so the flow spends its idioms elsewhere, and with the chain made to end among
// the stranded characters, so the flow has to reach them. The longest trail of a bounded number
// of tries is kept, and a greedy walk from its end picks up what it can. The bound stays that of
// the first flow, which holds for every chain.
#include "chain/longest_chain.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "chain/euler_trail.h"
#include "chain/trail_bound.h"

namespace jadeink::chain {
namespace {

// Flows solved after the first; each costs a few milliseconds on the whole table.
constexpr int ExtraFlows = 24;

using Marks = std::vector<std::uint8_t>;

Marks RecordMarks(const IdiomGraph& graph, const std::vector<RecordNumber>& records) {
  Marks marks(static_cast<std::size_t>(graph.RecordCount()));
  for (RecordNumber record : records) marks[static_cast<std::size_t>(record)] = 1;
  return marks;
}

// One flow to solve: the idioms it may keep and the characters the chain may end with (all when
// empty).
struct Attempt {
  std::vector<RecordNumber> candidates;
  Marks ends;
};

// The two retries of an attempt whose kept idioms strand those that `trail` could not take.
void Retry(const IdiomGraph& graph, const Attempt& attempt, const std::vector<RecordNumber>& kept,
           const std::vector<RecordNumber>& trail, std::deque<Attempt>& queue) {
  Marks stranded = RecordMarks(graph, kept);
  for (RecordNumber record : trail) stranded[static_cast<std::size_t>(record)] = 0;
  Attempt without{{}, attempt.ends};
  Attempt reaching{attempt.candidates, Marks(CharCodeCount)};
  for (RecordNumber record : attempt.candidates) {
    if (!stranded[static_cast<std::size_t>(record)]) {
      without.candidates.push_back(record);
      continue;
    }
    reaching.ends[graph.First(record)] = 1;
    reaching.ends[graph.Last(record)] = 1;
  }
  queue.push_back(std::move(without));
  queue.push_back(std::move(reaching));
}

// Appends to `chain`, while it can, the first idiom in table order that it does not hold yet and
// that begins with the character it ends with.
void ExtendGreedily(const IdiomGraph& graph, CharCode start, std::vector<RecordNumber>& chain) {
  Marks used = RecordMarks(graph, chain);
  for (;;) {
    const CharCode end = chain.empty() ? start : graph.Last(chain.back());
    const auto idioms = graph.Beginning(end);
    const auto next = std::find_if(idioms.begin(), idioms.end(), [&](RecordNumber record) {
      return !used[static_cast<std::size_t>(record)];
    });
    if (next == idioms.end()) return;
    used[static_cast<std::size_t>(*next)] = 1;
    chain.push_back(*next);
  }
}

}  // namespace

LongestChain FindLongestChain(const IdiomGraph& graph, CharCode start) {
  Attempt first{graph.ReachableFrom(start), {}};
  const std::vector<RecordNumber> bounding = KeepMostIdioms(graph, start, first.candidates);
  LongestChain result{EulerTrail(graph, start, bounding), static_cast<int>(bounding.size())};
  std::deque<Attempt> queue;
  if (!result.Proven()) Retry(graph, first, bounding, result.idioms, queue);
  for (int flows = 0; flows < ExtraFlows && !queue.empty() && !result.Proven(); ++flows) {
    const Attempt attempt = std::move(queue.front());
    queue.pop_front();
    const auto kept = KeepMostIdiomsEndingIn(graph, start, attempt.candidates, attempt.ends);
    // Neither retry can beat a chain already as long as everything this flow keeps.
    if (!kept || kept->size() <= result.idioms.size()) continue;
    std::vector<RecordNumber> trail = EulerTrail(graph, start, *kept);
    if (trail.size() < kept->size()) Retry(graph, attempt, *kept, trail, queue);
    if (trail.size() > result.idioms.size()) result.idioms = std::move(trail);
  }
  if (!result.Proven()) ExtendGreedily(graph, start, result.idioms);
  return result;
}

LongestChain FindLongestChain(const dictionary::IdiomTable& table, CharCode start) {
  return FindLongestChain(IdiomGraph(table), start);
}

}  // namespace jadeink::chain
