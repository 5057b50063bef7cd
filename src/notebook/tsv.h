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

// The header lines that tell the study program the separator and that the backs hold HTML, then
// one card per entry: the idiom on the front, its pinyin and explanation on the back, one line
// each (the texts' own markup characters escaped).
void WriteFlashCards(std::ostream& out, const std::vector<NotebookEntry>& entries);

}  // namespace jadeink::notebook
