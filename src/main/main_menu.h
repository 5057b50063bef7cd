// The main menu MainMenu1: three drop-down menus whose items the window's commands connect to.
#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace jadeink::main {

// Every menu and item by its name; each action also carries its name as object name.
struct MainMenu {
  QMenu* G1 = nullptr;
  QAction* N1 = nullptr;
  QAction* N9 = nullptr;
  QAction* notebookItem = nullptr;  // the idiom notebook
  QAction* H2 = nullptr;
  QAction* X1 = nullptr;
  QMenu* O1 = nullptr;
  QAction* miSound = nullptr;
  QAction* miMusic = nullptr;
  QAction* V1 = nullptr;
  QAction* N5 = nullptr;
  QAction* miLevel1 = nullptr;
  QAction* miLevel2 = nullptr;
  QAction* miLevel3 = nullptr;
  QMenu* H1 = nullptr;
  QAction* N6 = nullptr;
  QAction* N3 = nullptr;
  QAction* N8 = nullptr;
  // The radio group 200 of the three level items; each item's data() is its Tag, the level.
  QActionGroup* Levels = nullptr;
};

// Fills the bar with the menus, their captions, the F2 shortcut, the checks and the level group,
// as the window is first built (miSound, miMusic, miLevel1 and the hidden N5 checked).
MainMenu BuildMainMenu(QMenuBar& bar);

// The level item whose Tag is `level` (1 to 3).
QAction* LevelItem(const MainMenu& menu, int level);

}  // namespace jadeink::main
