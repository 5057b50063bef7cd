// The handlers of the main menu and of the two buttons, each named after what it does.
#pragma once

#include "main/desktop_links.h"

class QAction;

namespace jadeink::main {

class MainWindow;

// Each handler is a short call into the game, the records, the audio options, the dialogs or the
// desktop. The desktop's requests go through `links`, which tells the player when they fail.
// Options changed here reach the profile only when the window is destroyed.
class MenuCommands {
 public:
  MenuCommands(MainWindow& window, DesktopLinks& links);

  // Binds the menu items, F2 and the buttons of `window` to their handlers: the menu item N1, F2
  // and the button bNewGame start a new game, the item H2 and the button bHighScore show the table.
  void Connect();

  // The score of the game being abandoned is offered to the table before the new deal.
  void StartNewGame();
  void OpenChainDialog();
  void ShowNotebook();
  void OpenReview();
  void ShowHighScores();
  void Exit();
  void ToggleSound();
  void ToggleMusic();
  // Keeping the game between runs on or off; on, it is kept from the game as it stands.
  void ToggleResume();
  // The desktop's sound mixer, or a word on which one to install.
  void OpenVolumeControl();
  // Shared by the three level items: the level is the chosen item's Tag. The game goes on.
  void ChooseLevel(QAction* item);
  // The help page in the player's language ("help.htm" in Chinese), in the current folder, else the
  // copy beside the program; the Chinese page where the translated one is missing.
  void OpenHelp();
  // The maker's home page, else the help page.
  void OpenHomePage();
  void ShowAbout();

 private:
  MainWindow& window_;
  DesktopLinks& links_;
};

}  // namespace jadeink::main
