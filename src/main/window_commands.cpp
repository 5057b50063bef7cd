// The window program's commands: the headless table, then the commands that need Qt.
#include "main/window_commands.h"

#include "cli/command_line.h"
#include "main/notebook_commands.h"
#include "main/play_music_command.h"
#include "main/screenshot.h"
#include "texts/translate.h"

namespace jadeink::main {

using texts::Translate;

// The headless table comes first. The commands that need Qt follow in the order pushed, which is
// the order the usage lists. Each entry holds the option, its arguments' text, the translated help
// and the function that declares it.
std::vector<cli::Command> ProgramCommands() {
  std::vector<cli::Command> commands = cli::HeadlessCommands();
  // The screenshot's help promises a scale of 1 to 4 and a window that is never shown.
  commands.push_back(
      {"--screenshot", "FILE [--seed S] [--scale N]",
       Translate(
           "WindowCommands",
           "saves the window, with a first game dealt from seed S, as a PNG at N (1 to 4) times its size, "
           "without showing it"),
       &DeclareScreenshot});
  commands.push_back(
      {"--play-music", "FILE [--seconds N]",
       Translate("WindowCommands",
                 "plays a MIDI file through the game's music device for N seconds or to its end"),
       &DeclarePlayMusic});
  // The notebook's TSV lists its eleven columns in the help text, in the order they are written.
  commands.push_back(
      {"--notebook", "",
       Translate("WindowCommands",
                 "the idioms of the notebook, most recent first, as TSV: idiom, pinyin, times, "
                 "first, last, explanation, due, stability, difficulty, reps, lapses"),
       &DeclareNotebook});
  // The export is a file that Anki imports with no further settings: one card per idiom, with its
  // pinyin and explanation together on the back.
  commands.push_back({"--notebook-export", "FILE",
                      Translate("WindowCommands",
                                "writes the notebook as flash cards that Anki imports as they are (UTF-8 "
                                "TSV: the idiom; its pinyin and explanation; tags)"),
                      &DeclareNotebookExport});
  // The statistics come out as JSON, not TSV, as the help text says.
  commands.push_back(
      {"--stats", "",
       Translate("WindowCommands",
                 "the notebook's statistics as JSON: idioms met, reviewed and held, the streak, "
                 "reviews per day, the due forecast and the true retention"),
       &DeclareStatistics});
  return commands;
}

}  // namespace jadeink::main
