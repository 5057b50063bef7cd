// Loading the idiom table built into the program and its traditional texts, with a load error as one
// line of text.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>

#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_table.h"

namespace jadeink::assets {

// The table from these asset bytes, its keys and index computed; on failure prints the reason to
// `err` and gives nothing.
std::optional<dictionary::IdiomTable> LoadTable(std::span<const std::byte> asset, std::ostream& err);
// The built-in asset "cy_tab" with the keys and index the build computed for it, all read in place
// (neither reads the records nor allocates); errors as LoadTable's.
std::optional<dictionary::IdiomTable> LoadBuiltinTable(std::ostream& err);
// The built-in Taiwan and Hong Kong texts of the built-in table (which must outlive them), read in
// place; on failure prints the reason to `err` and gives nothing.
std::optional<dictionary::IdiomScripts> LoadBuiltinScripts(const dictionary::IdiomTable& table,
                                                           std::ostream& err);

}  // namespace jadeink::assets
