// The menu and button commands, bound to the main window's menu and buttons.
#include "main/menu_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QPushButton>

#include "chain/dialog/chain_dialog.h"
#include "engine/game_state.h"
#include "main/about_dialog.h"
#include "main/main_window.h"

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
  bind(menu.newGameItem, &MenuCommands::N1Click);
  bind(menu.chainItem, &MenuCommands::N9Click);
  bind(menu.notebookItem, &MenuCommands::NotebookItemClick);
  bind(menu.highScoreItem, &MenuCommands::H2Click);
  bind(menu.exitItem, &MenuCommands::X1Click);
  bind(menu.miSound, &MenuCommands::miSoundClick);
  bind(menu.miMusic, &MenuCommands::miMusicClick);
  bind(menu.volumeItem, &MenuCommands::V1Click);
  bind(menu.helpItem, &MenuCommands::N6Click);
  bind(menu.homePageItem, &MenuCommands::N3Click);
  bind(menu.aboutItem, &MenuCommands::N8Click);
  QObject::connect(menu.Levels, &QActionGroup::triggered, &window_,
                   [this](QAction* item) { miLevelClick(item); });
  QObject::connect(window_.bNewGame, &QPushButton::clicked, &window_, [this] { bNewGameClick(); });
  QObject::connect(window_.bHighScore, &QPushButton::clicked, &window_, [this] { bHighScoreClick(); });
}

void MenuCommands::N1Click() { bNewGameClick(); }

void MenuCommands::bNewGameClick() {
  window_.CheckHighScore();
  window_.NewGame();
}

void MenuCommands::N9Click() { window_.Dialogs().ChainBox().exec(); }

void MenuCommands::NotebookItemClick() { window_.ShowNotebook(); }

void MenuCommands::H2Click() { bHighScoreClick(); }

void MenuCommands::bHighScoreClick() { window_.ShowHighScores(); }

void MenuCommands::X1Click() { window_.close(); }

void MenuCommands::miSoundClick() {
  const std::int32_t sound = Flipped(window_.Records().Options().Sound);
  window_.SetSound(sound);
  window_.MainMenu1.miSound->setChecked(sound != 0);
}

void MenuCommands::miMusicClick() {
  const std::int32_t music = Flipped(window_.Records().Options().Music);
  window_.SetMusic(music);
  window_.MainMenu1.miMusic->setChecked(music != 0);
}

void MenuCommands::V1Click() { links_.OpenVolumeControl(); }

void MenuCommands::miLevelClick(QAction* item) {
  const int level = item->data().toInt();
  window_.Records().Options().Level = level;
  engine::SetLevel(window_.Game().State, level);
}

void MenuCommands::N6Click() { links_.OpenHelp(window_.ExeFolder()); }

void MenuCommands::N3Click() { links_.OpenHomePage(window_.ExeFolder()); }

void MenuCommands::N8Click() { window_.Dialogs().AboutBox().exec(); }

}  // namespace jadeink::main
