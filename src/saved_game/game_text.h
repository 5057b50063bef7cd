// The game in progress as the text of game.json, and the text read back into a game that can be
// played on.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "dictionary/idiom_table.h"
#include "engine/game_state.h"

namespace jadeink::saved_game {

// Written into every file; a file of another format is not read.
inline constexpr int FormatVersion = 1;

// Everything a game needs to go on as it would have without the break, UTF-8 JSON a person can
// read: the board as rows of characters ("." for an empty cell), of colour digits and of the beads'
// origins ([record, position] or null), the target list with each idiom's text and record, the
// pool with its origins, the counters, the level and the random generator's state. Neither the
// selected bead nor the previewed path is kept.
std::string GameText(const engine::GameState& state, const dictionary::IdiomTable& table);

// The game the text describes, with no bead selected and no path; or, in the player's language,
// why it cannot be played on: not JSON, another format, a value missing or out of its range, a
// character or idiom not in `table`, or a game that breaks one of the state's invariants. The
// origins may be missing (a game kept before beads carried them) or name a place that does not
// hold the bead's character: such a bead gets the likeliest (engine::FillUnknownOrigins). Never
// throws, whatever the text.
std::variant<engine::GameState, std::string> ReadGame(std::string_view text,
                                                      const dictionary::IdiomTable& table);

}  // namespace jadeink::saved_game
