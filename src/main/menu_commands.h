// The handlers of the main menu and of the two buttons, each named after what it does.
#pragma once

#include <QObject>

#include "main/desktop_links.h"

class QAbstractButton;
class QAction;

namespace jadeink::main {

class MainWindow;
class Settings;
struct MainMenu;

// Each handler is a short call into the window, the settings or the desktop. The desktop's
// requests go through `links`, which tells the player when they fail. Options changed here reach
// the profile only when the window is destroyed. Made by the window once its components exist, as
// its child; the window, the settings and the links outlive it.
class MenuCommands : public QObject {
 public:
  MenuCommands(MainWindow& window, Settings& settings, DesktopLinks& links, QObject* parent);

  // Binds the menu's items and F2 to their handlers, and the buttons: the item N1, F2 and the
  // button bNewGame start a new game, the item H2 and the button bHighScore show the table.
  void Connect(const MainMenu& menu, QAbstractButton& newGameButton, QAbstractButton& highScoreButton);

  // The score of the game being abandoned is offered to the table before the new deal.
  void StartNewGame();
  // Takes back the last turn (a move with all that followed it, or a spent bonus).
  void UndoTurn();
  void OpenChainDialog();
  void ShowNotebook();
  void OpenReview();
  void OpenStatistics();
  void ShowHighScores();
  void Exit();
  void ToggleSound();
  void ToggleMusic();
  // Keeping the game between runs on or off; on, it is kept from the game as it stands.
  void ToggleResume();
  // Whether the notebook's due idioms come to the board more often.
  void ToggleDealDue();
  // Whether each idiom cleared on the board is spoken after its vanish.
  void ToggleSpeakCleared();
  // The desktop's sound mixer, or a word on which one to install.
  void OpenVolumeControl();
  // Shared by the three level items: the level is the chosen item's Tag. The game goes on.
  void ChooseLevel(QAction* item);
  // Shared by the three items of 字形: the script is the chosen item's data. The game goes on.
  void ChooseScript(QAction* item);
  // The help page in the player's language ("help.htm" in Chinese), in the current folder, else the
  // copy beside the program; the Chinese page where the translated one is missing.
  void OpenHelp();
  // The maker's home page, else the help page.
  void OpenHomePage();
  void ShowAbout();

 private:
  MainWindow& window_;
  Settings& settings_;
  DesktopLinks& links_;
};

}  // namespace jadeink::main
