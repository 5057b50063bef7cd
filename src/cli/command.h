// A command of the program: the option that selects it, its line in the usage, its options and its run.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "dictionary/script.h"

namespace CLI {
class App;
}

namespace jadeink::cli {

// The exit status of a command whose idiom table cannot be loaded.
inline constexpr int ExitTableError = 1;

// What a running command may use: the program's arguments, for an application object that
// wants them, the program's output streams, and the script the player reads idioms in (see
// ChooseScript).
struct CommandContext {
  int& argc;
  char** argv;
  std::ostream& out;
  std::ostream& err;
  dictionary::Script script = dictionary::Script::Simplified;
};

// Runs the command with the options the parse stored; returns the exit status.
using CommandRunner = std::function<int(CommandContext& context)>;

struct Command {
  std::string option;    // selects the command wherever it stands among the arguments
  std::string synopsis;  // what follows the option in the usage; empty for a command without values
  std::string summary;   // its line in the usage
  // Adds all of the command's options, the selecting one among them, with their checks to
  // `app`; the runner it returns reads what the parse stored.
  CommandRunner (*declare)(CLI::App& app);
};

}  // namespace jadeink::cli
