// The notebook as tab-separated text: the full listing, and flash cards for a study program.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "notebook/entry.h"

namespace jadeink::notebook {

// A field as it stands between tabs: a field holding a tab, a double quote or a line break is
// enclosed in double quotes with its quotes doubled, so that every entry stays one record.
std::string TsvField(std::string_view text);

// Writes a time (milliseconds since the epoch) as text.
using DateWriter = std::function<std::string(std::int64_t)>;

// One line per entry, in the given order: idiom, pinyin, times, first, last, explanation, then its
// review card: due, stability, difficulty (both empty until the first review), reps, lapses.
void WriteListing(std::ostream& out, const std::vector<NotebookEntry>& entries, const DateWriter& date);

// The header lines of Anki's text import (the separator, HTML, the Basic note type, the deck
// `deck`, the columns and which holds the tags), so that the file imports with no settings to
// choose; then one card per entry: the idiom on the front (the import's key, so importing again
// updates the cards), its pinyin and explanation on the back, one line each (the texts' own markup
// characters escaped), and the tags "jadeink" and "jadeink::due" (due at `now`) or "jadeink::learned".
void WriteFlashCards(std::ostream& out, const std::vector<NotebookEntry>& entries, std::string_view deck,
                     std::int64_t now);

}  // namespace jadeink::notebook
