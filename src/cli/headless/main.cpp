// jadeink without the window (a build with the Qt layers switched off): the headless commands only.
#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "cli/finish_output.h"
#include "cli/script_choice.h"
#include "texts/translate.h"

int main(int argc, char** argv) {
  namespace cli = jadeink::cli;
  const std::vector<cli::Command> commands = cli::HeadlessCommands();
  cli::CommandContext context{argc, argv, std::cout, std::cerr};
  // This build keeps no profile, so the desktop's language alone chooses the script.
  context.script = cli::ChooseScript(std::nullopt, std::getenv);
  if (const auto status = cli::RunCommandLine(commands, context))
    return cli::FinishOutput(*status, std::cerr);
  std::cerr << "jadeink: "
            << jadeink::texts::Translate("CommandLine", "this build has no window; name a command") << '\n';
  cli::PrintUsage(commands, std::cerr);
  return cli::ExitUsage;
}
