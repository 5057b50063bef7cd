// jadeink without the window (a build with the Qt layers switched off): the headless commands only.
#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  const jadeink::cli::Arguments arguments(argc, argv);
  if (const auto status = jadeink::cli::RunHeadlessCommand(arguments, std::cout, std::cerr)) return *status;
  jadeink::cli::PrintUsage(std::cerr);
  return jadeink::cli::ExitUsage;
}
