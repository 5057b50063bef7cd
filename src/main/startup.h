// The program's start-up sequence: the application, its windows in order, the loop, the exit.
#pragma once

#include <memory>

#include "chain/dialog/chain_dialog.h"
#include "main/about_dialog.h"
#include "main/main_window.h"
#include "notebook/dialog/notebook_dialog.h"
#include "records/dialog/high_score_dialog.h"

namespace jadeink::main {

class TerminationWatcher;

// The windows that live from start-up to the end of the program, in the order of their creation:
// the main window, then the high-score dialog, the About box, the idiom chain dialog and the
// notebook dialog, created hidden and attached to A. They go in the reverse order, the dialogs before the
// window whose records and table they use.
struct ProgramWindows {
  std::unique_ptr<MainWindow> A;
  std::unique_ptr<records::dialog::HighScoreDialog> hsBox;
  std::unique_ptr<AboutDialog> AboutBox;
  std::unique_ptr<chain::dialog::ChainDialog> jlbox;
  std::unique_ptr<notebook::dialog::NotebookDialog> notebookBox;
};

// Installs the player's language, then sets the application's title and icon, as start-up and
// the screenshot need. Every window is built after it, so that its texts are translated.
void SetUpApplication();

ProgramWindows CreateWindows(MainWindow::Options options);

// A termination request (a signal, the end of the desktop session) ends the program as a close
// does, entering a ranking score under "佚名" without asking, and saving on the way.
void EndOnTermination(TerminationWatcher& watcher, MainWindow& window);

// Runs the game until the main window has closed. An error that escapes start-up is shown in a
// message box and ends the program with status 1.
int RunWindowProgram(int& argc, char** argv);

}  // namespace jadeink::main
