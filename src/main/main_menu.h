// The main menu MainMenu1: three drop-down menus whose items the window's commands connect to.
#pragma once

#include "dictionary/script.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace jadeink::main {

// Every menu and item by its role, with its layout name beside it; each menu and action carries
// its layout name as object name.
struct MainMenu {
  QMenu* gameMenu = nullptr;          // G1
  QAction* newGameItem = nullptr;     // N1
  QAction* undoItem = nullptr;        // takes back the last turn (Ctrl+Z)
  QAction* chainItem = nullptr;       // N9
  QAction* notebookItem = nullptr;    // the idiom notebook
  QAction* reviewItem = nullptr;      // the notebook's spaced review
  QAction* statisticsItem = nullptr;  // the review's statistics
  QAction* highScoreItem = nullptr;   // H2
  QAction* exitItem = nullptr;        // X1
  QMenu* optionsMenu = nullptr;       // O1
  QAction* miSound = nullptr;
  QAction* miMusic = nullptr;
  QAction* miResume = nullptr;          // the game in progress kept between runs
  QAction* dealDueItem = nullptr;       // the notebook's due idioms dealt more often
  QAction* speakClearedItem = nullptr;  // each idiom cleared on the board spoken
  QAction* volumeItem = nullptr;        // V1
  QAction* miLevel1 = nullptr;
  QAction* miLevel2 = nullptr;
  QAction* miLevel3 = nullptr;
  QMenu* scriptMenu = nullptr;  // 字形, in the options menu
  QAction* simplifiedItem = nullptr;
  QAction* taiwanItem = nullptr;
  QAction* hongKongItem = nullptr;
  QMenu* helpMenu = nullptr;        // H1
  QAction* helpItem = nullptr;      // N6
  QAction* homePageItem = nullptr;  // N3
  QAction* aboutItem = nullptr;     // N8
  // The radio group 200 of the three level items; each item's data() is its Tag, the level.
  QActionGroup* Levels = nullptr;
  // The radio group of the three script items; each item's data() is its dictionary::Script.
  QActionGroup* Scripts = nullptr;
};

// Fills the bar with the menus, their captions, the F2 shortcut, the checks and the level group,
// as the window is first built (miSound, miMusic and miLevel1 checked, the undo item greyed), and
// 选项 → 字形 with its radio items, none checked until the settings say which.
MainMenu BuildMainMenu(QMenuBar& bar);

// Gives every menu and item its caption in the language of the moment: as the menu is built, and
// again when the translation changes.
void NameMainMenu(const MainMenu& menu);

// The item of the script.
QAction* ScriptItem(const MainMenu& menu, dictionary::Script script);

// The level item whose Tag is `level` (1 to 3).
QAction* LevelItem(const MainMenu& menu, int level);

}  // namespace jadeink::main
