// Runs another program directly (no shell), its arguments a list, and collects what it writes.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jadeink::speech {

struct ProgramOutput {
  int exitStatus = 0;  // the program's exit status; 128 + the signal's number when one ended it
  std::string standardOutput;
  std::string standardError;
};

enum class ProgramRunError {
  CannotStart,  // no such program, not executable, or the system refused a process or a pipe
  ReadFailed,   // reading the program's output failed
};

// Starts `program` (a path) with `arguments` (without the program's own name), waits for it and
// gives everything it wrote. No text passes through a shell, so no argument is ever parsed as a
// command; the program inherits the environment and no other descriptor of ours.
std::variant<ProgramOutput, ProgramRunError> RunProgram(const std::string& program,
                                                        const std::vector<std::string>& arguments);

// The first executable file named `name` in the directories of `searchPath` (PATH's form: separated
// by ':'); nothing when none is there. A name holding '/' is a path and is only checked.
std::optional<std::string> FindProgram(const std::string& name, const std::string& searchPath);

// This process's PATH; the system's default directories when it is unset.
std::string ProcessSearchPath();

// FindProgram over ProcessSearchPath.
std::optional<std::string> FindProgramOnPath(const std::string& name);

}  // namespace jadeink::speech
