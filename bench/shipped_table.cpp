// The idiom table compiled into the program, loaded once, as the program loads it, for every
// benchmark that reads it.
#include "shipped_table.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include "assets/builtin_table.h"

namespace jadeink::bench {

const dictionary::IdiomTable& ShippedTable() {
  static const dictionary::IdiomTable table = [] {
    std::optional<dictionary::IdiomTable> builtin = assets::LoadBuiltinTable(std::cerr);
    if (!builtin) throw std::runtime_error("the built-in idiom table does not load");
    return std::move(*builtin);
  }();
  return table;
}

}  // namespace jadeink::bench
