// The main menu as data: each menu with its items in order, then one function that builds it and
// one that names its menus and items. Captions are the game's Chinese, translated as they are named.
#include "main/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <cassert>
#include <initializer_list>

#include "widgets/fonts.h"

namespace jadeink::main {
namespace {

// Plain is an ordinary command and Separator a dividing line. Check is a checkable item that
// starts checked. Level is one of the exclusive level radio items.
enum class Kind { Plain, Separator, Check, Level };

// One row of the table. `field` names the MainMenu member that receives the built action and is
// null for separators. `caption` is the untranslated source text, which is looked up again on
// every NameMainMenu.
struct MenuItem {
  QAction* MainMenu::*field;
  const char* name;
  const char* caption;
  Kind kind;
  int tag = 0;  // the level of a level item
  // A QKeySequence string such as "F2"; null leaves the item without a shortcut.
  const char* shortcut = nullptr;
};

// BuildMainMenu and NameMainMenu walk this same table in the same order, so each built action and
// its caption lookup stay matched through `field`.
struct DropDownMenu {
  QMenu* MainMenu::*field;
  const char* name;
  const char* caption;
  std::initializer_list<MenuItem> items;
};

// QT_TRANSLATE_NOOP only marks each caption for extraction under "MainMenu" and keeps the Chinese
// source text. The text is translated when it is named, so a language change can rename
// everything. Separators carry an unmarked "-" and no field, so they are never renamed.
const std::initializer_list<DropDownMenu> MenuTable{
    {&MainMenu::gameMenu,
     "G1",
     QT_TRANSLATE_NOOP("MainMenu", "游戏(&G)"),
     {{&MainMenu::newGameItem, "N1", QT_TRANSLATE_NOOP("MainMenu", "新游戏(&N)"), Kind::Plain, 0, "F2"},
      {&MainMenu::undoItem, "undoItem", QT_TRANSLATE_NOOP("MainMenu", "撤销(&U)"), Kind::Plain, 0, "Ctrl+Z"},
      {&MainMenu::chainItem, "N9", QT_TRANSLATE_NOOP("MainMenu", "成语接龙"), Kind::Plain},
      {&MainMenu::notebookItem, "notebookItem", QT_TRANSLATE_NOOP("MainMenu", "成语本(&B)..."), Kind::Plain},
      {&MainMenu::reviewItem, "reviewItem", QT_TRANSLATE_NOOP("MainMenu", "复习(&R)..."), Kind::Plain},
      {&MainMenu::statisticsItem, "statisticsItem", QT_TRANSLATE_NOOP("MainMenu", "学习统计(&T)..."),
       Kind::Plain},
      {&MainMenu::highScoreItem, "H2", QT_TRANSLATE_NOOP("MainMenu", "英雄榜(&H)..."), Kind::Plain},
      {nullptr, "N2", "-", Kind::Separator},
      {&MainMenu::exitItem, "X1", QT_TRANSLATE_NOOP("MainMenu", "退出(&X)"), Kind::Plain}}},
    {&MainMenu::optionsMenu,
     "O1",
     QT_TRANSLATE_NOOP("MainMenu", "选项(&O)"),
     {{&MainMenu::miSound, "miSound", QT_TRANSLATE_NOOP("MainMenu", "声音(&S)"), Kind::Check},
      {&MainMenu::miMusic, "miMusic", QT_TRANSLATE_NOOP("MainMenu", "音乐(&M)"), Kind::Check},
      {&MainMenu::miResume, "miResume", QT_TRANSLATE_NOOP("MainMenu", "继续上次的棋局(&G)"), Kind::Check},
      {&MainMenu::dealDueItem, "dealDueItem", QT_TRANSLATE_NOOP("MainMenu", "多出到期的成语(&U)"),
       Kind::Check},
      {&MainMenu::speakClearedItem, "speakClearedItem", QT_TRANSLATE_NOOP("MainMenu", "消除时朗读(&P)"),
       Kind::Check},
      {&MainMenu::volumeItem, "V1", QT_TRANSLATE_NOOP("MainMenu", "音量控制(&V)"), Kind::Plain},
      {nullptr, "N4", "-", Kind::Separator},
      {&MainMenu::miLevel1, "miLevel1", QT_TRANSLATE_NOOP("MainMenu", "难度 - 低"), Kind::Level, 1},
      {&MainMenu::miLevel2, "miLevel2", QT_TRANSLATE_NOOP("MainMenu", "难度 - 中"), Kind::Level, 2},
      {&MainMenu::miLevel3, "miLevel3", QT_TRANSLATE_NOOP("MainMenu", "难度 - 高"), Kind::Level, 3}}},
    {&MainMenu::helpMenu,
     "H1",
     QT_TRANSLATE_NOOP("MainMenu", "帮助(&H)"),
     {{&MainMenu::helpItem, "N6", QT_TRANSLATE_NOOP("MainMenu", "帮助 (&H)"), Kind::Plain},
      {&MainMenu::homePageItem, "N3", QT_TRANSLATE_NOOP("MainMenu", "主页 (&W)"), Kind::Plain},
      {nullptr, "N7", "-", Kind::Separator},
      {&MainMenu::aboutItem, "N8", QT_TRANSLATE_NOOP("MainMenu", "关于 (&A)"), Kind::Plain}}},
};

// The context must match the QT_TRANSLATE_NOOP marks, or no caption finds its translation.
QString Translated(const char* caption) { return QCoreApplication::translate("MainMenu", caption); }

struct ScriptEntry {
  QAction* MainMenu::*field;
  const char* name;
  const char* caption;
  dictionary::Script script;
};

// Each script named in its own script, as a reader of it looks for it.
const char* const ScriptMenuCaption = QT_TRANSLATE_NOOP("MainMenu", "字形(&F)");
// The Script stored as an int in each action's data() is what ScriptItem compares against.
const std::array<ScriptEntry, 3> ScriptEntries{{
    {&MainMenu::simplifiedItem, "simplifiedItem", QT_TRANSLATE_NOOP("MainMenu", "简体"),
     dictionary::Script::Simplified},
    {&MainMenu::taiwanItem, "taiwanItem", QT_TRANSLATE_NOOP("MainMenu", "繁體（台灣）"),
     dictionary::Script::Taiwan},
    {&MainMenu::hongKongItem, "hongKongItem", QT_TRANSLATE_NOOP("MainMenu", "繁體（香港）"),
     dictionary::Script::HongKong},
}};

// 选项 → 字形: the three scripts as radio items; each item's data() is its Script.
void AddScriptMenu(MainMenu& built, const QFont& font) {
  // This is appended after the level items, so 字形 closes the options menu.
  built.optionsMenu->addSeparator();
  built.scriptMenu = built.optionsMenu->addMenu(QString());
  built.scriptMenu->setObjectName("scriptMenu");
  built.scriptMenu->setFont(font);
  // The group is parented to the script menu, which therefore owns it.
  built.Scripts = new QActionGroup(built.scriptMenu);
  built.Scripts->setExclusive(true);
  for (const ScriptEntry& item : ScriptEntries) {
    QAction* action = built.scriptMenu->addAction(QString());
    action->setObjectName(item.name);
    action->setCheckable(true);
    action->setData(static_cast<int>(item.script));
    built.Scripts->addAction(action);
    built.*item.field = action;
  }
}

QAction* AddItem(QMenu& menu, const MenuItem& item, QActionGroup& levels) {
  QAction* action = item.kind == Kind::Separator ? menu.addSeparator() : menu.addAction(QString());
  action->setObjectName(item.name);
  if (item.shortcut) action->setShortcut(QKeySequence(item.shortcut));
  if (item.kind == Kind::Check || item.kind == Kind::Level) {
    action->setCheckable(true);
    // Check items start checked, but among level items only tag 1 does; miLevel2, with tag 2,
    // starts unchecked.
    action->setChecked(item.kind == Kind::Check || item.tag == 1);
  }
  if (item.kind == Kind::Level) {
    // Every level item joins the one shared exclusive group, so checking one level unchecks the
    // other two.
    action->setData(item.tag);
    levels.addAction(action);
  }
  return action;
}

}  // namespace

// Actions are created with empty text, and the captions come only from the NameMainMenu call at
// the end.
MainMenu BuildMainMenu(QMenuBar& bar) {
  MainMenu built;
  const QFont font = widgets::TahomaFont(12, false);  // Tahoma 9 points
  bar.setFont(font);
  // Parented to the bar, the level group lives as long as the bar does.
  built.Levels = new QActionGroup(&bar);
  built.Levels->setExclusive(true);
  for (const DropDownMenu& menuEntry : MenuTable) {
    QMenu* menu = bar.addMenu(QString());
    menu->setObjectName(menuEntry.name);
    menu->setFont(font);
    built.*menuEntry.field = menu;
    for (const MenuItem& item : menuEntry.items) {
      QAction* action = AddItem(*menu, item, *built.Levels);
      // Separators are added to the menu but, having no field, are not kept in MainMenu.
      if (item.field) built.*item.field = action;
    }
  }
  AddScriptMenu(built, font);
  // This runs after the table has been built because the table only sets checks, never the enabled
  // state.
  built.undoItem->setEnabled(false);  // until a turn has been played
  NameMainMenu(built);
  return built;
}

// This may be called any number of times. It changes only titles and texts, never checks,
// shortcuts or enabled state. It needs a MainMenu from BuildMainMenu, since it dereferences every
// field.
void NameMainMenu(const MainMenu& menu) {
  for (const DropDownMenu& menuEntry : MenuTable) {
    (menu.*menuEntry.field)->setTitle(Translated(menuEntry.caption));
    for (const MenuItem& item : menuEntry.items)
      if (item.field) (menu.*item.field)->setText(Translated(item.caption));
  }
  menu.scriptMenu->setTitle(Translated(ScriptMenuCaption));
  for (const ScriptEntry& item : ScriptEntries) (menu.*item.field)->setText(Translated(item.caption));
}

// This is a linear search over the group's three actions, comparing each data() int with the
// script's value.
QAction* ScriptItem(const MainMenu& menu, dictionary::Script script) {
  for (QAction* item : menu.Scripts->actions())
    if (item->data().toInt() == static_cast<int>(script)) return item;
  assert(false && "a script without its item");
  return nullptr;
}

// Levels 1 to 3 map to indices 0 to 2, so level 3 reads items[2], which is miLevel3.
QAction* LevelItem(const MainMenu& menu, int level) {
  const std::array items{menu.miLevel1, menu.miLevel2, menu.miLevel3};
  assert(level >= 1 && level <= static_cast<int>(items.size()));
  return items[static_cast<std::size_t>(level - 1)];
}

}  // namespace jadeink::main
