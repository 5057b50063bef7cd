// LoadBuiltinTable: the one place where a table load error becomes text, for the commands and the window.
#include "assets/builtin_table.h"

#include "assets/assets.h"
#include "assets/embedded.h"

namespace jadeink::assets {
namespace {

// Turns the variant into an optional. An error is written to err as one line beginning "jadeink: "
// and gives nullopt. A table is moved out of the variant rather than copied.
std::optional<dictionary::IdiomTable> Reported(
    std::variant<dictionary::IdiomTable, dictionary::TableError> table, std::ostream& err) {
  if (const auto* error = std::get_if<dictionary::TableError>(&table)) {
    err << "jadeink: " << dictionary::Describe(*error) << '\n';
    return std::nullopt;
  }
  return std::move(std::get<dictionary::IdiomTable>(table));
}

}  // namespace

std::optional<dictionary::IdiomTable> LoadTable(std::span<const std::byte> asset, std::ostream& err) {
  return Reported(dictionary::IdiomTable::Load(asset), err);
}

std::optional<dictionary::IdiomTable> LoadBuiltinTable(std::ostream& err) {
  // The records are found through FindAsset by name, while the keys and the index come straight
  // from their embedded accessors.
  return Reported(
      dictionary::IdiomTable::LoadPrebuilt(FindAsset("cy_tab"), CyTabKeyBytes(), CyTabIndexBytes()), err);
}

std::optional<dictionary::IdiomScripts> LoadBuiltinScripts(const dictionary::IdiomTable& table,
                                                           std::ostream& err) {
  using dictionary::RegionalTexts;
  // Both regions' texts are loaded before either is checked, each against the table's record
  // count. Only the first error in loop order is reported, Taiwan's before Hong Kong's.
  auto taiwan = RegionalTexts::Load(CyTabTaiwanBytes(), table.RecordCount());
  auto hongKong = RegionalTexts::Load(CyTabHongKongBytes(), table.RecordCount());
  for (const auto* texts : {&taiwan, &hongKong})
    if (const auto* error = std::get_if<dictionary::RegionalTextsError>(texts)) {
      err << "jadeink: " << dictionary::Describe(*error) << '\n';
      return std::nullopt;
    }
  // These gets cannot throw, since the loop above has already returned on any error.
  return dictionary::IdiomScripts(table, std::get<RegionalTexts>(taiwan), std::get<RegionalTexts>(hongKong));
}

}  // namespace jadeink::assets
