// Running a command line as the program would, and keeping what it printed.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace jadeink::cli {

struct CommandRun {
  std::optional<int> status;  // nothing when the words ask for the game
  std::string out;
  std::string err;
};

inline CommandRun RunCommand(std::vector<std::string> words,
                             const std::vector<Command>& commands = HeadlessCommands(),
                             dictionary::Script script = dictionary::Script::Simplified) {
  words.insert(words.begin(), "jadeink");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{argc, argv.data(), out, err};
  context.script = script;
  const std::optional<int> status = RunCommandLine(commands, context);
  return {status, out.str(), err.str()};
}

}  // namespace jadeink::cli
