// The menu and button commands, bound to the main window's menu and buttons.
#include "main/menu_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>

#include "chain/dialog/chain_dialog.h"
#include "main/about_dialog.h"
#include "main/main_menu.h"
#include "main/main_window.h"
#include "main/settings.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/statistics/statistics_dialog.h"

namespace jadeink::main {

// Only stores the references; nothing answers a menu item or button until Connect has run.
MenuCommands::MenuCommands(MainWindow& window, Settings& settings, DesktopLinks& links, QObject* parent)
    : QObject(parent), window_(window), settings_(settings), links_(links) {}

// Meant to run once: a second call would bind every item again, and each handler would then run
// twice per trigger.
void MenuCommands::Connect(const MainMenu& menu, QAbstractButton& newGameButton,
                           QAbstractButton& highScoreButton) {
  // The lambda drops the checked flag that QAction::triggered carries. Checkable items therefore
  // toggle from the stored setting, not from the item's own check state.
  const auto bind = [this](QAction* item, void (MenuCommands::*handler)()) {
    // The context object is this, so every binding ends when the commands object is destroyed.
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  bind(menu.newGameItem, &MenuCommands::StartNewGame);
  bind(menu.undoItem, &MenuCommands::UndoTurn);
  bind(menu.chainItem, &MenuCommands::OpenChainDialog);
  bind(menu.notebookItem, &MenuCommands::ShowNotebook);
  bind(menu.reviewItem, &MenuCommands::OpenReview);
  bind(menu.statisticsItem, &MenuCommands::OpenStatistics);
  bind(menu.highScoreItem, &MenuCommands::ShowHighScores);
  bind(menu.exitItem, &MenuCommands::Exit);
  bind(menu.miSound, &MenuCommands::ToggleSound);
  bind(menu.miMusic, &MenuCommands::ToggleMusic);
  bind(menu.miResume, &MenuCommands::ToggleResume);
  bind(menu.dealDueItem, &MenuCommands::ToggleDealDue);
  bind(menu.speakClearedItem, &MenuCommands::ToggleSpeakCleared);
  bind(menu.volumeItem, &MenuCommands::OpenVolumeControl);
  bind(menu.helpItem, &MenuCommands::OpenHelp);
  bind(menu.homePageItem, &MenuCommands::OpenHomePage);
  bind(menu.aboutItem, &MenuCommands::ShowAbout);
  // The group's signal passes the chosen action, so one handler serves all its items and reads the
  // value from the action's data.
  connect(menu.Levels, &QActionGroup::triggered, this, &MenuCommands::ChooseLevel);
  connect(menu.Scripts, &QActionGroup::triggered, this, &MenuCommands::ChooseScript);
  // clicked's checked flag is dropped by Qt because StartNewGame takes no argument.
  connect(&newGameButton, &QAbstractButton::clicked, this, &MenuCommands::StartNewGame);
  connect(&highScoreButton, &QAbstractButton::clicked, this, &MenuCommands::ShowHighScores);
}

void MenuCommands::StartNewGame() {
  // Must come before NewGame: the score offered to the table is the one of the game still on the
  // board, and NewGame replaces that game.
  window_.CheckHighScore();
  window_.NewGame();
}

void MenuCommands::UndoTurn() { window_.UndoTurn(); }

// exec blocks until the box is closed; its result is ignored.
void MenuCommands::OpenChainDialog() { window_.Dialogs().ChainBox().exec(); }

void MenuCommands::ShowNotebook() { window_.ShowNotebook(); }

void MenuCommands::OpenReview() { window_.Dialogs().ReviewBox().ShowReview(window_.Notebook()); }

void MenuCommands::OpenStatistics() { window_.Dialogs().StatisticsBox().ShowStatistics(window_.Notebook()); }

void MenuCommands::ShowHighScores() { window_.ShowHighScores(); }

void MenuCommands::Exit() { window_.close(); }

// Flips the stored value. The menu's check mark follows through Settings' SoundChanged signal, not
// through the click itself.
void MenuCommands::ToggleSound() { settings_.SetSound(!settings_.Sound()); }

void MenuCommands::ToggleMusic() { settings_.SetMusic(!settings_.Music()); }

void MenuCommands::OpenVolumeControl() { links_.OpenVolumeControl(); }

void MenuCommands::ToggleResume() { settings_.SetResume(!settings_.Resume()); }

void MenuCommands::ToggleDealDue() { settings_.SetDealDue(!settings_.DealDue()); }

void MenuCommands::ToggleSpeakCleared() { settings_.SetSpeak(!settings_.Speak()); }

// The level goes through the window rather than straight to the settings; an item without data
// gives level 0.
void MenuCommands::ChooseLevel(QAction* item) { window_.ChangeLevel(item->data().toInt()); }

void MenuCommands::ChooseScript(QAction* item) {
  // The item's data must hold a value of dictionary::Script, since it is cast without a check.
  settings_.SetScript(static_cast<dictionary::Script>(item->data().toInt()));
}

// The program's folder is passed for the fallback copy of the page.
void MenuCommands::OpenHelp() { links_.OpenHelp(window_.ExeFolder()); }

void MenuCommands::OpenHomePage() { links_.OpenHomePage(window_.ExeFolder()); }

void MenuCommands::ShowAbout() { window_.Dialogs().AboutBox().exec(); }

}  // namespace jadeink::main
