// IdiomGraph: the idiom table as a graph whose vertices are characters and whose edges are idioms.
#pragma once

#include <span>
#include <vector>

#include "chain/types.h"
#include "dictionary/idiom_table.h"

namespace jadeink::chain {

// Each idiom is an edge from its first character to its last; a chain is a trail in this graph.
// Built once from a table and read only after that, so one graph serves any number of searches.
class IdiomGraph {
 public:
  explicit IdiomGraph(const dictionary::IdiomTable& table);

  int RecordCount() const { return static_cast<int>(first_.size()); }
  CharCode First(RecordNumber record) const { return first_[static_cast<std::size_t>(record)]; }
  CharCode Last(RecordNumber record) const { return last_[static_cast<std::size_t>(record)]; }

  // The idioms that begin with `character`, in table order.
  std::span<const RecordNumber> Beginning(CharCode character) const;

  // Every idiom that some chain from `start` can reach, in table order.
  std::vector<RecordNumber> ReachableFrom(CharCode start) const;

 private:
  std::vector<CharCode> first_;
  std::vector<CharCode> last_;
  // The records sorted by first character (table order within one), and where each character's
  // run starts: the run of c is [runStart_[c], runStart_[c + 1]).
  std::vector<RecordNumber> byFirst_;
  std::vector<int> runStart_;
};

}  // namespace jadeink::chain
