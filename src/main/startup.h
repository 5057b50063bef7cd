// The program's start-up sequence: the application, its main window, the loop, the exit.
#pragma once

#include "main/main_window.h"

namespace jadeink::main {

class GameInstance;
class TerminationWatcher;

// Installs the player's language, then sets the application's title and icon, as start-up and
// the screenshot need. Every window is built after it, the dialogs at their first use, so that
// their texts are translated.
void SetUpApplication();

// A termination request (a signal, the end of the desktop session) ends the program as a close
// does, entering a ranking score under "佚名" without asking, and saving on the way.
void EndOnTermination(TerminationWatcher& watcher, MainWindow& window);

// A later start's request brings `window` to the front, restored if minimized, as long as it is
// open; the later start is told whether it was.
void ShowOnRequest(GameInstance& instance, QWidget& window);

// Runs the game until the main window has closed; where a game already runs for this user, asks it
// to show its window and ends. An error that escapes start-up is shown in a message box and ends
// the program with status 1.
int RunWindowProgram(int& argc, char** argv);

}  // namespace jadeink::main
