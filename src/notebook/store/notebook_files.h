// The notebook written out: its listing's dates, and the flash-card file.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "notebook/entry.h"

namespace jadeink::notebook::store {

// A time of the listing, in local time: "2026-12-13 09:30:05".
std::string ListingDate(std::int64_t millisecondsSinceEpoch);

// Writes the flash cards (UTF-8) for the deck `deck` at `now` to `path`, replacing the file only
// once all is written, so a failure leaves any earlier file whole; an error message when it was
// not written.
std::optional<QString> ExportFlashCards(const QString& path, const std::vector<NotebookEntry>& entries,
                                        const QString& deck, std::int64_t now);

}  // namespace jadeink::notebook::store
