// Hierholzer's method with an explicit stack: walk on until stuck, then back up, and each idiom
// backed over is the next from the end of the trail; detours found while backing up splice in.
#include "chain/euler_trail.h"

#include <algorithm>
#include <unordered_map>

namespace jadeink::chain {
namespace {

// A character's idioms of the set, in the order given, and how many of them the walk has used.
struct Exits {
  std::vector<RecordNumber> idioms;
  std::size_t used = 0;
};

}  // namespace

std::vector<RecordNumber> EulerTrail(const IdiomGraph& graph, CharCode start,
                                     std::span<const RecordNumber> idioms) {
  std::unordered_map<CharCode, Exits> exits;
  for (RecordNumber record : idioms) exits[graph.First(record)].idioms.push_back(record);

  struct Step {
    CharCode at;
    RecordNumber via;  // the idiom that led here; -1 at the start
  };
  std::vector<Step> walk{{start, -1}};
  std::vector<RecordNumber> trail;
  while (!walk.empty()) {
    const Step step = walk.back();
    const auto found = exits.find(step.at);
    if (found != exits.end() && found->second.used < found->second.idioms.size()) {
      const RecordNumber next = found->second.idioms[found->second.used++];
      walk.push_back({graph.Last(next), next});
      continue;
    }
    walk.pop_back();
    if (step.via >= 0) trail.push_back(step.via);
  }
  std::reverse(trail.begin(), trail.end());
  return trail;
}

}  // namespace jadeink::chain
