// FirstCharIndex: for every character, the range of records that can begin with it.
#pragma once

#include <span>
#include <vector>

#include "chain/types.h"

namespace jadeink::chain {

// Inclusive bounds; a character that begins no idiom has first = record count and last = 0.
struct RecordRange {
  RecordNumber first;
  RecordNumber last;
};

class FirstCharIndex {
 public:
  FirstCharIndex() : ranges_(CharCodeCount) {}

  // Indexes the records whose first characters are given, in table order.
  void Build(std::span<const CharCode> firstCharacters);
  RecordRange Range(CharCode c) const { return ranges_[c]; }

 private:
  std::vector<RecordRange> ranges_;
};

}  // namespace jadeink::chain
