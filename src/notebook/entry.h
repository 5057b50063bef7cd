// One idiom of the notebook: its text as the table has it, the history of its clearings and its
// review card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "review/card.h"

namespace jadeink::notebook {

// Texts are UTF-8; times are milliseconds since the Unix epoch.
struct NotebookEntry {
  std::string Idiom;
  std::string Pinyin;
  std::string Explanation;
  int Times = 0;
  std::int64_t FirstCleared = 0;
  std::int64_t LastCleared = 0;
  int BestLevel = 0;
  review::Card Card{};
  // The idiom as the other scripts write it, for a search typed in any of them; never stored.
  std::vector<std::string> OtherScripts{};
};

// One clearing as the game reports it.
struct ClearedIdiom {
  std::string Idiom;
  std::string Pinyin;
  std::string Explanation;
  int Level = 0;
};

}  // namespace jadeink::notebook
