// The idiom table compiled into the program, loaded once for every benchmark that reads it.
#include "shipped_table.h"

#include <variant>

#include "assets/assets.h"

namespace jadeink::bench {

const dictionary::IdiomTable& ShippedTable() {
  static const dictionary::IdiomTable table =
      std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(assets::FindAsset("cy_tab")));
  return table;
}

}  // namespace jadeink::bench
