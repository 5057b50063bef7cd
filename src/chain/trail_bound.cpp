// The flow behind KeepMostIdioms, solved by LEMON's network simplex.
//
// One unit of flow leaves the start and reaches a sink through one "end here" arc from any
// character; each idiom is an arc of capacity 1 and cost -1, so the cheapest flow keeps the most
// idioms. Each unit is an idiom used once; conservation at every character is the balance a
// trail needs. An idiom that ends with its own first character becomes two arcs through a node
// of its own, since the simplex method does not take loops.
#include "chain/trail_bound.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

namespace jadeink::chain {
namespace {

using Digraph = lemon::SmartDigraph;

// The flow network for one solve, with the arc that stands for each candidate.
class TrailNetwork {
 public:
  // With no `ends`, the chain may end with any character.
  TrailNetwork(const IdiomGraph& graph, CharCode start, std::span<const RecordNumber> candidates,
               std::span<const std::uint8_t> ends)
      : nodeOf_(CharCodeCount, Digraph::Node(lemon::INVALID)) {
    digraph_.reserveArc(static_cast<int>(candidates.size()) * 2);
    source_ = Node(start);
    for (RecordNumber record : candidates)
      idiomArcs_.push_back(AddIdiom(graph.First(record), graph.Last(record)));
    sink_ = digraph_.addNode();
    for (std::size_t i = 0; i < characters_.size(); ++i) {
      if (ends.empty() || ends[codes_[i]]) digraph_.addArc(characters_[i], sink_);
    }
  }

  // The flow's value on each candidate's arc, 1 for the idioms kept; nothing when no flow exists.
  std::optional<std::vector<bool>> Solve() {
    Digraph::ArcMap<int> capacity(digraph_, 1);
    Digraph::ArcMap<int> cost(digraph_, 0);
    for (const Digraph::Arc arc : idiomArcs_) cost[arc] = -1;
    lemon::NetworkSimplex<Digraph> simplex(digraph_);
    simplex.upperMap(capacity).costMap(cost).stSupply(source_, sink_, 1);
    // Never unbounded, since every capacity is 1; infeasible only when the ends are held.
    if (simplex.run() != lemon::NetworkSimplex<Digraph>::OPTIMAL) return std::nullopt;
    std::vector<bool> kept;
    kept.reserve(idiomArcs_.size());
    for (const Digraph::Arc arc : idiomArcs_) kept.push_back(simplex.flow(arc) == 1);
    return kept;
  }

 private:
  // The nodes are made in a fixed order, first character before last: the order of a call's
  // arguments is the compiler's choice, and node numbers steer which of several equally long
  // chains the simplex method finds, so an amd64 and an arm64 build would print different ones.
  Digraph::Arc AddIdiom(CharCode first, CharCode last) {
    const Digraph::Node from = Node(first);
    if (first != last) {
      const Digraph::Node to = Node(last);
      return digraph_.addArc(from, to);
    }
    const Digraph::Node between = digraph_.addNode();
    digraph_.addArc(between, from);
    return digraph_.addArc(from, between);
  }

  Digraph::Node Node(CharCode character) {
    Digraph::Node& node = nodeOf_[character];
    if (node == lemon::INVALID) {
      node = digraph_.addNode();
      characters_.push_back(node);
      codes_.push_back(character);
    }
    return node;
  }

  Digraph digraph_;
  std::vector<Digraph::Node> nodeOf_;
  std::vector<Digraph::Node> characters_;
  std::vector<CharCode> codes_;
  std::vector<Digraph::Arc> idiomArcs_;
  Digraph::Node source_;
  Digraph::Node sink_;
};

}  // namespace

std::optional<std::vector<RecordNumber>> KeepMostIdiomsEndingIn(const IdiomGraph& graph, CharCode start,
                                                                std::span<const RecordNumber> candidates,
                                                                std::span<const std::uint8_t> ends) {
  TrailNetwork network(graph, start, candidates, ends);
  const std::optional<std::vector<bool>> kept = network.Solve();
  if (!kept) return std::nullopt;
  std::vector<RecordNumber> idioms;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if ((*kept)[i]) idioms.push_back(candidates[i]);
  }
  return idioms;
}

// Always feasible: the start has its own arc to the sink.
std::vector<RecordNumber> KeepMostIdioms(const IdiomGraph& graph, CharCode start,
                                         std::span<const RecordNumber> candidates) {
  return *KeepMostIdiomsEndingIn(graph, start, candidates, {});
}

}  // namespace jadeink::chain
