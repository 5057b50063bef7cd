// --fsrs-replay: a review log replayed through the game's scheduler.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace jadeink::cli {

// Reads UTF-8 lines "card<TAB>ISO-8601 time<TAB>grade 1-4" (empty lines skipped), each card new
// at its first line, and prints per review "card<TAB>due (UTC)<TAB>stability<TAB>difficulty<TAB>
// scheduled days". A bad line prints nothing but its number and fault on `err` and gives
// ExitUsage; `source` names the log in that message.
int ReplayReviews(std::istream& log, const std::string& source, std::ostream& out, std::ostream& err);

CommandRunner DeclareFsrsReplay(CLI::App& app);

}  // namespace jadeink::cli
