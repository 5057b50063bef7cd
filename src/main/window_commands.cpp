// Dispatch to the window commands by their selecting option.
#include "main/window_commands.h"

#include <array>
#include <iostream>
#include <string_view>

#include "audio/play_music_command.h"
#include "cli/command_line.h"
#include "main/screenshot.h"

namespace jadeink::main {
namespace {

struct WindowCommand {
  std::string_view option;
  int (*run)(int& argc, char** argv, const cli::Arguments& arguments, std::ostream& err);
  std::string_view usage;
};

// The music device's own command needs no window, only the program's output.
int RunPlayMusic(int& /*argc*/, char** /*argv*/, const cli::Arguments& arguments, std::ostream& err) {
  return audio::PlayMusicCommand(arguments, std::cout, err);
}

const std::array WindowCommands{
    WindowCommand{ScreenshotOption, RunScreenshot,
                  "--screenshot FILE [--seed S] [--scale N]   save the window as a PNG, N times the size"},
    WindowCommand{audio::PlayMusicOption, RunPlayMusic, audio::PlayMusicUsage},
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
