// The two tables the save loop writes in turn, each different from the other in every byte.
#pragma once

#include "records/high_score_table.h"

namespace jadeink::records::testing {

inline HighScoreTable SaveLoopTable(int which) {
  std::string bytes(TableFileSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(which == 0 ? i % 251 : 255 - i % 251);
  return TableFromBytes(bytes);
}

}  // namespace jadeink::records::testing
