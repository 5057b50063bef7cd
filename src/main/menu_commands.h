// The handlers of the main menu and of the two buttons, each named after what it answers.
#pragma once

#include "main/shell_requests.h"

class QAction;

namespace jadeink::main {

class TA;

// Each handler is a short call into the game, the records, the audio options, the dialogs or the
// desktop. The shell's requests go to the injected opener and starter; nothing is shown when
// they fail. Options changed here reach the profile only when the window is destroyed.
class MenuCommands {
 public:
  MenuCommands(TA& window, UrlOpener opener, ProgramStarter startProgram);

  // Binds the menu items, F2 and the buttons of `window` to their handlers.
  void Connect();

  void N1Click();
  // The score of the game being abandoned is offered to the table before the new deal.
  void bNewGameClick();
  void N9Click();
  void H2Click();
  void bHighScoreClick();
  void X1Click();
  void miSoundClick();
  void miMusicClick();
  // The desktop's sound settings, when the sound mixer's program is found.
  void V1Click();
  // Shared by the three level items: the level is the chosen item's Tag. The game goes on.
  void miLevel3Click(QAction* item);
  // The help page in the player's language ("help.htm" in Chinese), in the current folder, else the
  // copy beside the program; the Chinese page where the translated one is missing.
  void N6Click();
  void N3Click();
  void N8Click();

 private:
  TA& window_;
  UrlOpener opener_;
  ProgramStarter startProgram_;
};

}  // namespace jadeink::main
