// The menu and button commands, bound to the main window's menu and buttons.
#include "main/menu_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QPushButton>

#include "chain/dialog/chain_dialog.h"
#include "engine/game_state.h"
#include "main/about_dialog.h"
#include "main/main_window.h"
#include "review/dialog/review_dialog.h"

namespace jadeink::main {
namespace {

std::int32_t Flipped(std::int32_t option) { return option == 0 ? 1 : 0; }

}  // namespace

MenuCommands::MenuCommands(MainWindow& window, DesktopLinks& links) : window_(window), links_(links) {}

void MenuCommands::Connect() {
  const MainMenu& menu = window_.MainMenu1;
  const auto bind = [this](QAction* item, void (MenuCommands::*handler)()) {
    QObject::connect(item, &QAction::triggered, &window_, [this, handler] { (this->*handler)(); });
  };
  bind(menu.newGameItem, &MenuCommands::StartNewGame);
  bind(menu.chainItem, &MenuCommands::OpenChainDialog);
  bind(menu.notebookItem, &MenuCommands::ShowNotebook);
  bind(menu.reviewItem, &MenuCommands::OpenReview);
  bind(menu.highScoreItem, &MenuCommands::ShowHighScores);
  bind(menu.exitItem, &MenuCommands::Exit);
  bind(menu.miSound, &MenuCommands::ToggleSound);
  bind(menu.miMusic, &MenuCommands::ToggleMusic);
  bind(menu.miResume, &MenuCommands::ToggleResume);
  bind(menu.volumeItem, &MenuCommands::OpenVolumeControl);
  bind(menu.helpItem, &MenuCommands::OpenHelp);
  bind(menu.homePageItem, &MenuCommands::OpenHomePage);
  bind(menu.aboutItem, &MenuCommands::ShowAbout);
  QObject::connect(menu.Levels, &QActionGroup::triggered, &window_,
                   [this](QAction* item) { ChooseLevel(item); });
  QObject::connect(window_.bNewGame, &QPushButton::clicked, &window_, [this] { StartNewGame(); });
  QObject::connect(window_.bHighScore, &QPushButton::clicked, &window_, [this] { ShowHighScores(); });
}

void MenuCommands::StartNewGame() {
  window_.CheckHighScore();
  window_.NewGame();
}

void MenuCommands::OpenChainDialog() { window_.Dialogs().ChainBox().exec(); }

void MenuCommands::ShowNotebook() { window_.ShowNotebook(); }

void MenuCommands::OpenReview() { window_.Dialogs().ReviewBox().ShowReview(window_.Notebook()); }

void MenuCommands::ShowHighScores() { window_.ShowHighScores(); }

void MenuCommands::Exit() { window_.close(); }

void MenuCommands::ToggleSound() {
  const std::int32_t sound = Flipped(window_.Records().Options().Sound);
  window_.SetSound(sound);
  window_.MainMenu1.miSound->setChecked(sound != 0);
}

void MenuCommands::ToggleMusic() {
  const std::int32_t music = Flipped(window_.Records().Options().Music);
  window_.SetMusic(music);
  window_.MainMenu1.miMusic->setChecked(music != 0);
}

void MenuCommands::OpenVolumeControl() { links_.OpenVolumeControl(); }

void MenuCommands::ToggleResume() {
  const std::int32_t resume = Flipped(window_.Records().Options().Resume);
  window_.SetResume(resume);
  window_.MainMenu1.miResume->setChecked(resume != 0);
}

void MenuCommands::ChooseLevel(QAction* item) {
  const int level = item->data().toInt();
  window_.Records().Options().Level = level;
  engine::SetLevel(window_.Game().State, level);
  window_.KeepGame();
}

void MenuCommands::OpenHelp() { links_.OpenHelp(window_.ExeFolder()); }

void MenuCommands::OpenHomePage() { links_.OpenHomePage(window_.ExeFolder()); }

void MenuCommands::ShowAbout() { window_.Dialogs().AboutBox().exec(); }

}  // namespace jadeink::main
