// LoadBuiltinTable: the one place where a headless command turns a table load error into text.
#include "cli/builtin_table.h"

#include "assets/assets.h"

namespace jadeink::cli {

std::optional<dictionary::IdiomTable> LoadTable(std::span<const std::byte> asset, std::ostream& err) {
  auto table = dictionary::IdiomTable::Load(asset);
  if (const auto* error = std::get_if<dictionary::TableError>(&table)) {
    err << "jadeink: " << dictionary::Describe(*error) << '\n';
    return std::nullopt;
  }
  return std::move(std::get<dictionary::IdiomTable>(table));
}

std::optional<dictionary::IdiomTable> LoadBuiltinTable(std::ostream& err) {
  return LoadTable(assets::FindAsset("cy_tab"), err);
}

}  // namespace jadeink::cli
