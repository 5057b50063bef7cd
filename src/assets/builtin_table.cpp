// LoadBuiltinTable: the one place where a table load error becomes text, for the commands and the window.
#include "assets/builtin_table.h"

#include "assets/assets.h"

namespace jadeink::assets {

std::optional<dictionary::IdiomTable> LoadTable(std::span<const std::byte> asset, std::ostream& err) {
  auto table = dictionary::IdiomTable::Load(asset);
  if (const auto* error = std::get_if<dictionary::TableError>(&table)) {
    err << "jadeink: " << dictionary::Describe(*error) << '\n';
    return std::nullopt;
  }
  return std::move(std::get<dictionary::IdiomTable>(table));
}

std::optional<dictionary::IdiomTable> LoadBuiltinTable(std::ostream& err) {
  return LoadTable(FindAsset("cy_tab"), err);
}

}  // namespace jadeink::assets
