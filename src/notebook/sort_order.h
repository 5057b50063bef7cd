// The orders of the notebook's list.
#pragma once

#include <vector>

#include "notebook/entry.h"

namespace jadeink::notebook {

enum class SortOrder {
  MostRecent,   // last cleared first
  MostCleared,  // most times first, the more recent first among equals
  Pinyin,       // syllable by syllable, without tones, as a dictionary orders them
  Due,          // the review due soonest (the most overdue) first
};

// Sorts in place; ties fall back to the idiom's text, then to the rest of the entry, so every order
// is total.
void SortEntries(std::vector<NotebookEntry>& entries, SortOrder order);

}  // namespace jadeink::notebook
