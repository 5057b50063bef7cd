// Where a character stands in an idiom of the table, which decides how a traditional script writes it.
#pragma once

#include <optional>

#include "dictionary/idiom_table.h"
#include "dictionary/types.h"

namespace jadeink::dictionary {

// One simplified character has several traditional forms (发: 發 or 髮); only the idiom it stands
// in says which, so a character is written through its place: a record and a position 0 to 3.
struct CharacterPlace {
  int Record = 0;
  int Position = 0;

  bool operator==(const CharacterPlace&) const = default;
};

// The first record of the table whose idiom holds `code`, with its first position there; nothing
// when no idiom holds it. A linear scan: for a character that comes without its idiom.
std::optional<CharacterPlace> FirstPlaceOf(const IdiomTable& table, CharCode code);

}  // namespace jadeink::dictionary
