// From an idiom written in UTF-8 back to its record: how idioms kept elsewhere as text, such as the
// notebook's, find their place in the table again.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "dictionary/idiom_table.h"

namespace jadeink::dictionary {

class IdiomTextIndex {
 public:
  // Converts every record's idiom once, so that a lookup costs no conversion.
  explicit IdiomTextIndex(const IdiomTable& table);

  // The first record whose idiom is exactly this text (the same characters in the same order),
  // or -1.
  int RecordOf(std::string_view utf8) const;

 private:
  std::unordered_map<std::string, int> records_;
};

}  // namespace jadeink::dictionary
