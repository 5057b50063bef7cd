// jadeink: the headless commands, the window commands, or else the game itself.
#include <iostream>

#include "cli/command_line.h"
#include "main/startup.h"
#include "main/window_commands.h"

int main(int argc, char** argv) {
  namespace cli = jadeink::cli;
  namespace shell = jadeink::main;
  const cli::Arguments arguments(argc, argv);
  if (const auto status = cli::RunHeadlessCommand(arguments, std::cout, std::cerr)) return *status;
  if (const auto status = shell::RunWindowCommand(argc, argv, arguments, std::cerr)) return *status;
  if (!arguments.Empty()) {
    std::cerr << "jadeink: unknown argument '" << arguments.Words().front() << "'\n";
    shell::PrintUsage(std::cerr);
    return cli::ExitUsage;
  }
  return shell::RunWindowProgram(argc, argv);
}
