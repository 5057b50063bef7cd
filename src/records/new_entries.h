// The scores this game entered into the table, kept so that they can be entered again into the
// table on disk, which another game may have changed since this one read it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "records/high_score_table.h"

namespace jadeink::records {

struct NewEntry {
  std::int32_t Score = 0;
  std::int32_t Level = 0;
  // GBK, as stored in the row.
  std::string Name;
};

// The entry that `row` of the table now holds.
NewEntry EntryOf(const HighScoreEntry& row);

// Enters each score in turn, as the game entered it, by the same ranking rule: a tie ranks below
// the older entry, and a score that no longer ranks is left out.
void EnterNewEntries(HighScoreTable& table, std::span<const NewEntry> entries);

}  // namespace jadeink::records
