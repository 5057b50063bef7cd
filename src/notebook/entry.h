// One idiom of the notebook: its text as the table has it and the history of its clearings.
#pragma once

#include <cstdint>
#include <string>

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
};

// One clearing as the game reports it.
struct ClearedIdiom {
  std::string Idiom;
  std::string Pinyin;
  std::string Explanation;
  int Level = 0;
};

}  // namespace jadeink::notebook
