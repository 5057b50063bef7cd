// Running a headless command as the program would, and keeping what it printed.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"

namespace jadeink::cli {

struct CommandRun {
  std::optional<int> status;  // nothing when no headless command took the words
  std::string out;
  std::string err;
};

inline CommandRun RunCommand(std::vector<std::string> words) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status = RunHeadlessCommand(Arguments(std::move(words)), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace jadeink::cli
