// FirstPlaceOf: the table's records in order, each idiom's characters in order.
#include "dictionary/character_place.h"

namespace jadeink::dictionary {

std::optional<CharacterPlace> FirstPlaceOf(const IdiomTable& table, CharCode code) {
  if (code == 0) return std::nullopt;
  for (int record = 0; record < table.RecordCount(); ++record)
    for (int position = 0; position < 4; ++position)
      if (table.Character(record, position) == code) return CharacterPlace{record, position};
  return std::nullopt;
}

}  // namespace jadeink::dictionary
