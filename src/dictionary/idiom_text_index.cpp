// IdiomTextIndex: every record's idiom in UTF-8, the first record winning.
#include "dictionary/idiom_text_index.h"

#include <optional>

#include "dictionary/gbk.h"

namespace jadeink::dictionary {

IdiomTextIndex::IdiomTextIndex(const IdiomTable& table) {
  // One entry per record at most, so reserving the record count spares rehashing while the map
  // fills.
  records_.reserve(static_cast<std::size_t>(table.RecordCount()));
  for (int record = 0; record < table.RecordCount(); ++record) {
    const std::optional<std::string> utf8 = GbkToUtf8(table.IdiomText(record));
    // emplace keeps an existing entry, so for a repeated idiom the lowest record stays; a record
    // whose bytes do not convert is left out and RecordOf never finds it.
    if (utf8) records_.emplace(*utf8, record);
  }
}

int IdiomTextIndex::RecordOf(std::string_view utf8) const {
  const auto found = records_.find(std::string(utf8));
  return found == records_.end() ? -1 : found->second;
}

}  // namespace jadeink::dictionary
