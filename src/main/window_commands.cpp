// Dispatch to the window commands by their selecting option.
#include "main/window_commands.h"

#include <array>
#include <string_view>

#include "cli/command_line.h"
#include "main/screenshot.h"

namespace jadeink::main {
namespace {

struct WindowCommand {
  std::string_view option;
  int (*run)(int& argc, char** argv, const cli::Arguments& arguments, std::ostream& err);
  std::string_view usage;
};

const std::array WindowCommands{
    WindowCommand{ScreenshotOption, RunScreenshot, "--screenshot FILE [--seed S]   save the window as a PNG"},
};

}  // namespace

std::optional<int> RunWindowCommand(int& argc, char** argv, const cli::Arguments& arguments,
                                    std::ostream& err) {
  for (const WindowCommand& command : WindowCommands)
    if (arguments.Has(command.option)) return command.run(argc, argv, arguments, err);
  return std::nullopt;
}

void PrintUsage(std::ostream& err) {
  cli::PrintUsage(err);
  for (const WindowCommand& command : WindowCommands) err << "  " << command.usage << '\n';
}

}  // namespace jadeink::main
