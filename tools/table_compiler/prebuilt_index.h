// The keys and hash index of compiled records, as the bytes the program reads in place beside them.
#pragma once

#include <string>
#include <string_view>

namespace jadeink::table_compiler {

// Built by the dictionary's own RecordKeys and KeyIndex::BuildSlots, so that they are what
// IdiomTable::Load would compute from the same records, laid out as IdiomTable::LoadPrebuilt reads them.
struct PrebuiltIndex {
  std::string keys;   // one IdiomKey per record
  std::string slots;  // KeyIndex::SlotCountFor(records) KeySlots
};

PrebuiltIndex BuildPrebuiltIndex(std::string_view records);

}  // namespace jadeink::table_compiler
