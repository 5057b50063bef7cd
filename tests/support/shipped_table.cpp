// Loading the embedded table and scripts once, their errors thrown.
#include "support/shipped_table.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "assets/builtin_table.h"

namespace jadeink::testing {

// The function-local static is built on the first call only. If the lambda throws, the static
// stays unbuilt and the next call tries the load again. The loader's messages collect in err and
// become the exception's text.
const dictionary::IdiomTable& ShippedTable() {
  static const dictionary::IdiomTable table = [] {
    std::ostringstream err;
    std::optional<dictionary::IdiomTable> builtin = assets::LoadBuiltinTable(err);
    if (!builtin) throw std::runtime_error(err.str());
    return std::move(*builtin);
  }();
  return table;
}

// The scripts load against ShippedTable(), so the table is loaded first and both share that one
// instance.
const dictionary::IdiomScripts& ShippedScripts() {
  static const dictionary::IdiomScripts scripts = [] {
    std::ostringstream err;
    std::optional<dictionary::IdiomScripts> builtin = assets::LoadBuiltinScripts(ShippedTable(), err);
    if (!builtin) throw std::runtime_error(err.str());
    return std::move(*builtin);
  }();
  return scripts;
}

}  // namespace jadeink::testing
