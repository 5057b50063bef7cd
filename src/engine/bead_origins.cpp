// FillUnknownOrigins: the target list first, since a bead was dealt for a listed idiom of its colour.
#include "engine/bead_origins.h"

#include <optional>

#include "dictionary/character_place.h"

namespace jadeink::engine {
namespace {

// For a character that occurs twice in the idiom, the earlier position is taken.
std::optional<BeadOrigin> PlaceIn(const dictionary::IdiomTable& table, int record, CharCode ch) {
  for (int position = 0; position < 4; ++position)
    if (table.Character(record, position) == ch) return BeadOrigin{record, position};
  return std::nullopt;
}

BeadOrigin LikeliestOrigin(const GameState& state, const dictionary::IdiomTable& table, const Bead& bead) {
  // Two passes over the list in order: first only entries of the bead's colour, then every entry,
  // so a same-coloured idiom wins over an earlier listed one of another colour.
  for (const bool sameColour : {true, false})
    for (const TargetEntry& entry : state.TargetList)
      if (!sameColour || entry.Colour == bead.Colour)
        if (const auto origin = PlaceIn(table, entry.Record, bead.Char)) return *origin;
  // When no listed idiom holds the character, the table's own first place for it is taken; when
  // there is none either, the bead gets a default BeadOrigin.
  const auto first = dictionary::FirstPlaceOf(table, bead.Char);
  return first ? BeadOrigin{first->Record, first->Position} : BeadOrigin{};
}

}  // namespace

bool OriginFits(const dictionary::IdiomTable& table, const Bead& bead) {
  const BeadOrigin& origin = bead.Origin;
  // The record and position are range-checked before Character reads the table, so an origin from
  // a stored game is never used to read outside it.
  return origin.Record >= 0 && origin.Record < table.RecordCount() && origin.Position >= 0 &&
         origin.Position < 4 && table.Character(origin.Record, origin.Position) == bead.Char;
}

void FillUnknownOrigins(GameState& state, const dictionary::IdiomTable& table) {
  Board& board = state.Board;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const auto index = static_cast<std::size_t>(cell);
    // Only occupied cells whose origin is unknown change; an origin already known is kept even if
    // it does not fit.
    if (!board.IsEmpty(cell) && board.Origins[index].Record < 0)
      board.Origins[index] = LikeliestOrigin(state, table, board.At(cell));
  }
  CharacterPool& pool = state.CharacterPool;
  // Only the first Count entries are live pool entries.
  for (int entry = 0; entry < pool.Count; ++entry) {
    const auto index = static_cast<std::size_t>(entry);
    if (pool.Origins[index].Record < 0) pool.Origins[index] = LikeliestOrigin(state, table, pool.At(entry));
  }
}

}  // namespace jadeink::engine
