// jadeink: a command of the command line, or else the game itself.
#include <QLocale>
#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "cli/finish_output.h"
#include "cli/script_choice.h"
#include "language/translations.h"
#include "main/audio_log_filter.h"
#include "main/startup.h"
#include "main/window_commands.h"
#include "records/store/profile_file.h"

int main(int argc, char** argv) {
  namespace cli = jadeink::cli;
  // Before the commands' table is made: its summaries are in the player's language.
  jadeink::texts::SetTranslator(jadeink::language::TerminalTranslator(QLocale::system().uiLanguages()));
  jadeink::main::InstallAudioLogFilter();
  cli::CommandContext context{argc, argv, std::cout, std::cerr};
  context.script = cli::ChooseScript(
      jadeink::records::store::LoadProfile(jadeink::records::store::DefaultProfilePath()).Script,
      std::getenv);
  if (const auto status = cli::RunCommandLine(jadeink::main::ProgramCommands(), context))
    return cli::FinishOutput(*status, std::cerr);
  return jadeink::main::RunWindowProgram(argc, argv);
}
