// Building the idiom graph's adjacency, and the breadth-first walk over what a start reaches.
#include "chain/idiom_graph.h"

#include <algorithm>
#include <cstdint>

namespace jadeink::chain {

// Works as a counting sort on first characters. The first pass counts each record into slot first
// + 1 of runStart_, and the prefix sum turns those counts into run starts. `fill` then acts as a
// cursor for each run and places records in ascending order, so each run stays in table order. For
// example, first characters 5, 3, 5 give runStart_[4] = 1 and runStart_[6] = 3, which yields
// byFirst_ = [1, 0, 2], with the run of 5 spanning [1, 3).
IdiomGraph::IdiomGraph(const dictionary::IdiomTable& table)
    : first_(static_cast<std::size_t>(table.RecordCount())),
      last_(static_cast<std::size_t>(table.RecordCount())),
      byFirst_(static_cast<std::size_t>(table.RecordCount())),
      runStart_(CharCodeCount + 1, 0) {
  for (RecordNumber i = 0; i < table.RecordCount(); ++i) {
    first_[static_cast<std::size_t>(i)] = table.Character(i, 0);
    // Position 3 is taken as the idiom's last character, the end of its edge.
    last_[static_cast<std::size_t>(i)] = table.Character(i, 3);
    ++runStart_[static_cast<std::size_t>(first_[static_cast<std::size_t>(i)]) + 1];
  }
  for (std::size_t c = 1; c < runStart_.size(); ++c) runStart_[c] += runStart_[c - 1];
  std::vector<int> fill(runStart_.begin(), runStart_.end() - 1);
  for (RecordNumber i = 0; i < table.RecordCount(); ++i)
    byFirst_[static_cast<std::size_t>(fill[First(i)]++)] = i;
}

std::span<const RecordNumber> IdiomGraph::Beginning(CharCode character) const {
  const auto begin = static_cast<std::size_t>(runStart_[character]);
  const auto end = static_cast<std::size_t>(runStart_[static_cast<std::size_t>(character) + 1]);
  // A character that begins no idiom has equal bounds, so this returns an empty span.
  return std::span<const RecordNumber>(byFirst_).subspan(begin, end - begin);
}

// Breadth-first search over characters, where `seen` lets each character enter the queue once.
// Because a record lies in exactly one character's run, each reachable record is pushed once. The
// search order is not table order, so a sort restores it.
std::vector<RecordNumber> IdiomGraph::ReachableFrom(CharCode start) const {
  std::vector<std::uint8_t> seen(CharCodeCount);
  std::vector<CharCode> queue{start};
  seen[start] = 1;
  std::vector<RecordNumber> reached;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (RecordNumber record : Beginning(queue[next])) {
      reached.push_back(record);
      if (!seen[Last(record)]) {
        seen[Last(record)] = 1;
        queue.push_back(Last(record));
      }
    }
  }
  std::sort(reached.begin(), reached.end());
  return reached;
}

}  // namespace jadeink::chain
