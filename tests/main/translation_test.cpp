// The windows in the player's language: the game's own Chinese texts, or English that fits the
// same controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <numeric>
#include <set>

#include "chain/dialog/chain_dialog.h"
#include "chain/dialog/shown_result.h"
#include "language/translations.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/notebook_model.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/statistics/statistics_dialog.h"
#include "program_fixture.h"
#include "support/simplified_only.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/target_list.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::DialogPlayer;
using testing::TestProgram;

// The texts as a person reads them: the mnemonic's "&" is not drawn.
QString Shown(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// Counts only ideographs from U+3400 to U+9FFF, so full-width Chinese punctuation alone does not
// make a text Chinese.
bool HasChinese(const QString& text) { return text.contains(QRegularExpression("[\\x{3400}-\\x{9FFF}]")); }

// Measures the text after Shown drops each & that no second & follows: "&Game" is measured as
// "Game", and "A&&B" as "A&B".
int Width(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(Shown(text)); }

// The room a button's style leaves for its icon and caption.
int ButtonRoom(const QPushButton& button) {
  // The option carries the button's own text, icon and icon size, so the style lays out the same
  // contents rectangle the button would. Its width is the room inside the frame and margins.
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// Everything a person reads in one window, each text with what it must fit in.
struct ShownText {
  // Window object name, widget class and object name, as window/Class:name, for the failure trace.
  QString where;
  QString text;
  int needed;   // pixels the text takes
  int room;     // pixels its control gives it
  bool isData;  // idioms, names, the title beads: Chinese in every language
};

// Entries with needed and room both 0, such as the window title and menu items, always pass the
// fit check. They are gathered only so their language can be checked.
std::vector<ShownText> TextsOf(QWidget& window) {
  std::vector<ShownText> texts;
  const auto where = [&window](const QObject* object) {
    return window.objectName() + '/' + object->metaObject()->className() + ':' + object->objectName();
  };
  texts.push_back({where(&window) + " title", window.windowTitle(), 0, 0, false});
  // The caption is measured in the frame style's CaptionFont, not the widget font. A 300-pixel
  // frame leaves 300 - 48 - 30 = 222 pixels for it.
  for (const auto* frame : window.findChildren<widgets::SkinnedFrame*>()) {
    const widgets::FrameStyle& style = frame->Style();
    // The caption shares the title bar with the icon and three buttons of 16 pixels.
    texts.push_back({where(frame), style.Caption,
                     QFontMetrics(style.CaptionFont).horizontalAdvance(style.Caption),
                     frame->width() - 3 * 16 - 30, false});
  }
  for (const auto* label : window.findChildren<QLabel*>()) {
    // Labels with no text are skipped, so they add no entry.
    if (label->text().isEmpty()) continue;
    // Any one-character label counts as data and is exempt from the Chinese check, though it must
    // still fit.
    const bool bead = label->text().size() == 1;  // a character on a bead
    // Labels whose object name starts with "lhs" are also marked as data.
    const bool rowOfTable = label->objectName().startsWith("lhs");
    texts.push_back({where(label), label->text(), Width(label->fontMetrics(), label->text()),
                     label->contentsRect().width(), bead || rowOfTable});
  }
  for (const auto* button : window.findChildren<QPushButton*>()) {
    // A button with an icon needs the icon's width on top of its caption. ButtonRoom gives the
    // room for both together.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
    texts.push_back({where(button), button->text(), Width(button->fontMetrics(), button->text()) + icon,
                     ButtonRoom(*button), false});
  }
  // SE_CheckBoxContents is the area beside the indicator, so the indicator's width is not counted
  // as room.
  for (const auto* box : window.findChildren<QCheckBox*>()) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    texts.push_back({where(box), box->text(), Width(box->fontMetrics(), box->text()),
                     box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width(), false});
  }
  // Every item is measured against the same edit-field width, because any item may be the one the
  // closed box shows.
  for (const auto* box : window.findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    for (int item = 0; item < box->count(); ++item)
      texts.push_back(
          {where(box), box->itemText(item), Width(box->fontMetrics(), box->itemText(item)), room, false});
  }
  // Edits without a placeholder add nothing. Their typed text is not checked.
  for (const auto* edit : window.findChildren<QLineEdit*>()) {
    // The placeholder stands 2 pixels in from each side of the edit's contents.
    if (!edit->placeholderText().isEmpty())
      texts.push_back({where(edit) + " placeholder", edit->placeholderText(),
                       Width(edit->fontMetrics(), edit->placeholderText()), edit->contentsRect().width() - 4,
                       false});
  }
  // A 200-pixel group box leaves 184 pixels for its title.
  for (const auto* group : window.findChildren<QGroupBox*>()) {
    // The title starts 8 pixels in and needs as much room after it.
    texts.push_back({where(group), group->title(), Width(group->fontMetrics(), group->title()),
                     group->width() - 16, false});
  }
  // A bar title needs everything up to its right edge, so the last title must end inside the bar:
  // a title whose geometry ends at x = 199 needs 200 pixels.
  for (const auto* bar : window.findChildren<QMenuBar*>()) {
    for (QAction* menu : bar->actions()) {
      texts.push_back({where(bar), menu->text(), bar->actionGeometry(menu).right() + 1, bar->width(), false});
      // Each item of the title's drop-down menu is gathered for its language only; separators
      // carry no text and are skipped.
      for (const QAction* item : menu->menu()->actions())
        if (!item->isSeparator()) texts.push_back({where(menu->menu()), item->text(), 0, 0, false});
    }
  }
  return texts;
}

template <class Widget>
Widget* Named(const QWidget& window, const char* name) {
  // A missing child fails the current test, with its name in the message. The null pointer is
  // still returned.
  auto* widget = window.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

QString Text(const QWidget& window, const char* name) {
  // When a label and a button share the name, the label's text is the one returned.
  if (const auto* label = window.findChild<QLabel*>(name)) return label->text();
  return Named<QAbstractButton>(window, name)->text();
}

QString Caption(const QWidget& window) {
  // The caption is read from the skinned frame named suiForm1 inside the given window.
  return Named<widgets::SkinnedFrame>(window, "suiForm1")->Style().Caption;
}

// The idioms the window shows, as a reader sees them: every cell's name on the board, each row of
// the list, the hint line on each listed idiom, and an idiom cleared into the notebook as 成语本,
// 复习 and the chain show it.
// LANGUAGE as the test found it, unset when it was.
void RestoreLanguage(const QByteArray& desktop) {
  // A null array means LANGUAGE was absent, so it is unset again rather than set to an empty
  // value.
  if (desktop.isNull()) {
    qunsetenv("LANGUAGE");
  } else {
    qputenv("LANGUAGE", desktop);
  }
}

QStringList ShownIdioms(MainWindow& window) {
  QStringList shown;
  // The board's accessible children are read by index 0 to CellCount - 1, so empty cells
  // contribute their names too.
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.Board());
  for (int cell = 0; cell < engine::CellCount; ++cell) shown << board->child(cell)->text(QAccessible::Name);
  // The board under test must show exactly eight filled cells.
  EXPECT_EQ(engine::CellCount - engine::CountEmptyCells(window.Board().Shown()), 8);
  view::TargetListBox& list = window.Targets();
  EXPECT_GT(list.count(), 0);
  for (int row = 0; row < list.count(); ++row) {
    shown << list.item(row)->text() << list.item(row)->data(Qt::AccessibleTextRole).toString();
    // The hint line changes for each row: the row's record number in UserRole selects the
    // explanation before the line is read.
    window.Hint().ShowExplanationOf(list.item(row)->data(Qt::UserRole).toInt(), window.Writing());
    shown << window.Hint().lHint()->text();
  }
  // Clearing the first listed idiom gives the notebook and the review dialog an entry to show.
  const int record = list.item(0)->data(Qt::UserRole).toInt();
  window.IdiomCleared(record);
  // The players are made before their actions are triggered. The later check expects their counts
  // to sum to 2, one showing each.
  const DialogPlayer<notebook::dialog::NotebookDialog> notebook(
      [&shown](notebook::dialog::NotebookDialog& box) {
        shown << box.Model().data(box.Model().index(0, 0), Qt::DisplayRole).toString()
              << box.findChild<QTextEdit*>("entryPane")->toPlainText();
      });
  Named<QAction>(window, "notebookItem")->trigger();
  const DialogPlayer<notebook::dialog::ReviewDialog> review([&shown](notebook::dialog::ReviewDialog& box) {
    // The review dialog's idiom and explanation are read only after Reveal.
    box.Reveal();
    shown << box.findChild<QLabel*>("idiomLabel")->text()
          << box.findChild<QTextEdit*>("explanationPane")->toPlainText();
  });
  Named<QAction>(window, "reviewItem")->trigger();
  EXPECT_EQ(notebook.shown + review.shown, 2);
  chain::dialog::ChainDialog& chain = window.Dialogs().ChainBox();
  // Head 0 and a cap of 30 idioms. StartSearch followed by FinishSearch leaves the result in mmHY
  // before it is read.
  Named<QLineEdit>(chain, "eSJ")->setText("0");
  Named<QLineEdit>(chain, "eNB")->setText("30");
  chain.StartSearch();
  chain.FinishSearch();
  shown << Named<QPlainTextEdit>(chain, "mmHY")->toPlainText();
  return shown;
}

class TranslationTest : public ::testing::Test {
 protected:
  // Showing the high-score box once and hiding it again is what the later rowLabels checks rely
  // on.
  static void ShowTable(TestProgram& program) {
    program.A().show();
    program.A().Dialogs().HighScoreBox().show();
    program.A().Dialogs().HighScoreBox().hide();
  }
  static void Speak(const QStringList& uiLanguages, const QString& expected) {
    // The application must exist before translators can be installed on it. The return value is
    // the language chosen, an empty QString when the game's own texts stay.
    testing::EnsureApplication();
    EXPECT_EQ(language::InstallTranslations(*QCoreApplication::instance(), uiLanguages), expected);
  }
  void TearDown() override {
    // Translators are found as children of the application and are deleted after removal. The
    // looping tests call this between cases, so each case starts from the source texts.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  // The main window shown (its records loaded), every dialog made, the high-score table and the
  // notebook filled.
  static std::vector<QWidget*> Windows(TestProgram& program) {
    WindowDialogs& dialogs = program.A().Dialogs();
    ShowTable(program);
    // An empty notebook and zero figures still build both dialogs' contents, so their texts can be
    // gathered.
    dialogs.NotebookBox().SetEntries({});
    dialogs.StatisticsBox().SetFigures(notebook::StudyFigures(0));
    return {&program.A(),        &dialogs.HighScoreBox(), &dialogs.AboutBox(),
            &dialogs.ChainBox(), &dialogs.NotebookBox(),  &dialogs.StatisticsBox()};
  }
};

TEST_F(TranslationTest, EnglishDesktopReadsEnglishThatFitsEveryControl) {
  Speak({"en-US", "en"}, "en");
  TestProgram program;
  for (QWidget* window : Windows(program)) {
    for (const ShownText& shown : TextsOf(*window)) {
      SCOPED_TRACE((shown.where + " \"" + shown.text + '"').toStdString());
      // Data texts may be Chinese in any language, but every text, data or not, must fit its room.
      if (!shown.isData) {
        EXPECT_FALSE(HasChinese(shown.text));
      }
      EXPECT_LE(shown.needed, shown.room);
    }
  }
  EXPECT_EQ(Text(program.A(), "bNewGame"), "New Game");
  // The translation context here is MainMenu, and the mnemonic moves with the text: "(&H)" becomes
  // "&H".
  EXPECT_EQ(QCoreApplication::translate("MainMenu", "英雄榜(&H)..."), "&High Scores...");
  EXPECT_TRUE(program.A().Dialogs().HighScoreBox().rowLabels[0]->text().endsWith("Low"));
}

// Counted texts take English's singular and plural.
TEST_F(TranslationTest, EnglishDesktopCountsInEnglish) {
  Speak({"en-US", "en"}, "en");
  TestProgram program;
  notebook::dialog::NotebookDialog& box = program.A().Dialogs().NotebookBox();
  // The fourth field of the entry is the clear count that picks "once" or "N times" in the pane.
  const auto paneFor = [&box](int times) {
    box.SetEntries({{"安邦定国", "ān bāng dìng guó", "使国家安定巩固。", times, 0, 0, 1}});
    return Named<QTextEdit>(box, "entryPane")->toPlainText().toStdString();
  };
  EXPECT_NE(paneFor(1).find("\nCleared once, first "), std::string::npos) << paneFor(1);
  EXPECT_NE(paneFor(3).find("\nCleared 3 times, first "), std::string::npos) << paneFor(3);

  // Plural translations are looked up under the dialog's fully qualified class name as context.
  const char* notebook = "jadeink::notebook::dialog::NotebookDialog";
  const struct {
    const char* source;
    int count;
    const char* english;
  } counted[] = {
      {"导出列表中的 %n 个成语", 1, "Export the idiom the list shows"},
      {"导出列表中的 %n 个成语", 12, "Export the 12 idioms the list shows"},
      {"已把 %n 张抽认卡导出到 %1", 1, "Exported 1 flash card to %1"},
      {"已把 %n 张抽认卡导出到 %1", 12, "Exported 12 flash cards to %1"},
  };
  // Passing a count makes translate pick the plural form and put the number in place of %n. %1
  // stays for the caller to fill.
  for (const auto& text : counted)
    EXPECT_EQ(QCoreApplication::translate(notebook, text.source, nullptr, text.count), text.english);
}

// The count and the verdict follow the language; the idioms stay Chinese.
TEST_F(TranslationTest, EnglishDesktopReadsTheChainResultLinesInEnglish) {
  Speak({"en-GB"}, "en");
  TestProgram program;
  chain::dialog::ChainDialog& box = program.A().Dialogs().ChainBox();
  // Each search starts at head 0. BitBtn1's click begins it, and FinishSearch leaves the result in
  // mmHY before it is read.
  const auto search = [&box](const char* count, bool longest) {
    Named<QLineEdit>(box, "eSJ")->setText("0");
    Named<QLineEdit>(box, "eNB")->setText(count);
    Named<QCheckBox>(box, "longestBox")->setChecked(longest);
    Named<QPushButton>(box, "BitBtn1")->click();
    box.FinishSearch();
    return Named<QPlainTextEdit>(box, "mmHY")->toPlainText();
  };
  // With a cap of 3 the chain holds three idioms, each starting with the last character of the one
  // before.
  EXPECT_EQ(search("3", false), QStringLiteral("3 idioms in all\n  我负子戴 戴高帽子 子丑寅卯"));
  EXPECT_EQ(search("1", false), QStringLiteral("1 idiom in all\n  我负子戴"));
  const QString longest = search("1", true);
  // Only the start and the verdict line of the 4136-idiom result are checked.
  EXPECT_TRUE(longest.startsWith(QStringLiteral("4136 idioms in all\n  我")))
      << longest.left(30).toStdString();
  EXPECT_TRUE(longest.endsWith("\nProven to be the longest"));
  // An empty chain with a bound of 5 yields the count 0, an empty idiom line and the bound
  // sentence.
  EXPECT_EQ(chain::dialog::ShownLongestResult(program.A().Scripts(), dictionary::Script::Simplified, {{}, 5}),
            "0 idioms in all\n \nNo chain can be longer than 5");
}

TEST_F(TranslationTest, ChineseDesktopReadsTheGameOwnTexts) {
  // For a Chinese desktop, no translation is chosen, so every text below is compared with the
  // source text as designed.
  Speak({"zh-CN", "zh-Hans-CN", "zh"}, QString());
  TestProgram program;
  MainWindow& window = program.A();
  WindowDialogs& dialogs = window.Dialogs();
  const std::vector<std::pair<QString, QString>> texts{
      {window.windowTitle(), "翰墨方阵"},
      {Caption(window), " 翰墨方阵"},
      {Named<QMenu>(window, "G1")->title(), "游戏(&G)"},
      {Named<QAction>(window, "N1")->text(), "新游戏(&N)"},
      {Named<QAction>(window, "N9")->text(), "成语接龙"},
      {Named<QAction>(window, "H2")->text(), "英雄榜(&H)..."},
      {Named<QAction>(window, "X1")->text(), "退出(&X)"},
      {Named<QAction>(window, "undoItem")->text(), "撤销(&U)"},
      {Named<QMenu>(window, "O1")->title(), "选项(&O)"},
      {Named<QAction>(window, "miSound")->text(), "声音(&S)"},
      {Named<QAction>(window, "miMusic")->text(), "音乐(&M)"},
      {Named<QAction>(window, "miResume")->text(), "继续上次的棋局(&G)"},
      {Named<QAction>(window, "dealDueItem")->text(), "多出到期的成语(&U)"},
      {Named<QAction>(window, "V1")->text(), "音量控制(&V)"},
      {Named<QAction>(window, "miLevel1")->text(), "难度 - 低"},
      {Named<QAction>(window, "miLevel2")->text(), "难度 - 中"},
      {Named<QAction>(window, "miLevel3")->text(), "难度 - 高"},
      {Named<QMenu>(window, "H1")->title(), "帮助(&H)"},
      {Named<QAction>(window, "N6")->text(), "帮助 (&H)"},
      {Named<QAction>(window, "N3")->text(), "主页 (&W)"},
      {Named<QAction>(window, "N8")->text(), "关于 (&A)"},
      {Text(window, "Label1"), "Score"},
      {Text(window, "lBonus"), "Bonus: 3"},
      {Text(window, "bNewGame"), "新游戏"},
      {Text(window, "bHighScore"), "英雄榜"},
      {Caption(dialogs.HighScoreBox()), "英雄榜"},
      {dialogs.HighScoreBox().headingLabel->text(), "姓名         得分     难度"},
      {dialogs.HighScoreBox().closeButton->text(), "关闭"},
      {Caption(dialogs.AboutBox()), " 关于"},
      {Text(dialogs.AboutBox(), "suiButton1"), "关闭"},
      {Caption(dialogs.ChainBox()), " 成语接龙"},
      {Named<QGroupBox>(dialogs.ChainBox(), "GroupBox1")->title(), "接龙设置"},
      {Text(dialogs.ChainBox(), "Label1"), "接龙龙头"},
      {Text(dialogs.ChainBox(), "Label2"), "计算时间(秒)"},
      {Text(dialogs.ChainBox(), "Label3"), "最多个数"},
      {Text(dialogs.ChainBox(), "BitBtn1"), "接龙"},
      {Text(dialogs.ChainBox(), "BitBtn2"), "关闭"},
      {chain::dialog::ShownLongestResult(window.Scripts(), dictionary::Script::Simplified, {{}, 5}),
       "总共0个\n \n上限 5"},
  };
  // Each pair holds the shown text first and the designed text second.
  for (const auto& [shown, design] : texts) EXPECT_EQ(shown, design);
  ShowTable(program);
  EXPECT_TRUE(dialogs.HighScoreBox().rowLabels[0]->text().endsWith("低"));
}

TEST_F(TranslationTest, UntranslatedDesktopReadsTheGameOwnTexts) {
  // A language with no translation falls back to the game's own Chinese texts, like a Chinese
  // desktop.
  Speak({"de-DE", "de"}, QString());
  TestProgram program;
  EXPECT_EQ(Text(program.A(), "bHighScore"), "英雄榜");
}

// A Taiwan or a Hong Kong desktop reads no character that only simplified text uses: not in the
// menus (字形 too), the dialogs, the board's cells as a screen reader names them, the list, the
// hint line, nor the idioms of the notebook, the review and the chain.
TEST_F(TranslationTest, TraditionalDesktopsReadNoCharacterOnlySimplifiedTextUses) {
  const struct {
    const char* language;
    dictionary::Script script;
  } regions[] = {{"zh_TW", dictionary::Script::Taiwan}, {"zh_HK", dictionary::Script::HongKong}};
  // The desktop's LANGUAGE is saved here and put back once all regions have run.
  const QByteArray desktop = qgetenv("LANGUAGE");
  testing::EnsureApplication();
  for (const auto& region : regions) {
    SCOPED_TRACE(region.language);
    // Called by hand because each region installs its own translators within one test.
    TearDown();  // the translators of the region before
    // The translation takes a hyphenated tag, while LANGUAGE takes the underscore form. Both are
    // set before TestProgram is made.
    Speak({QString(region.language).replace('_', '-')}, region.language);
    qputenv("LANGUAGE", region.language);
    TestProgram program;
    MainWindow& window = program.A();
    testing::ShowRunning(window);
    QStringList shown = ShownIdioms(window);
    for (QWidget* each : Windows(program))
      for (const ShownText& text : TextsOf(*each)) shown << text.text;
    for (const QAction* item : Named<QMenu>(window, "scriptMenu")->actions()) shown << item->text();
    // The region's own script item must be the checked one, with no choice made in the game.
    EXPECT_TRUE(
        Named<QAction>(window, region.script == dictionary::Script::Taiwan ? "taiwanItem" : "hongKongItem")
            ->isChecked());
    // SimplifiedOnlyIn collects every character in the joined text that only simplified text uses.
    // On failure they are printed run together.
    const std::set<std::string> found =
        jadeink::testing::SimplifiedOnlyIn(shown.join('\n').toStdString(), region.script);
    EXPECT_TRUE(found.empty()) << std::accumulate(found.begin(), found.end(), std::string());
    // In the region's glyph shapes: the board, the menus and a dialog made after the window.
    const QString face = region.script == dictionary::Script::Taiwan ? "AR PL UMing TW" : "AR PL UMing HK";
    // The region's face must be present and come before the CN face. If the CN face were missing,
    // indexOf would return -1 and the second comparison would fail.
    for (const QFont& font : {window.Board().font(), Named<QMenu>(window, "G1")->font(),
                              Named<QPlainTextEdit>(window.Dialogs().ChainBox(), "mmHY")->font()})
      EXPECT_TRUE(font.families().indexOf(face) >= 0 &&
                  font.families().indexOf(face) < font.families().indexOf("AR PL UMing CN"))
          << font.families().join(',').toStdString();
  }
  // Restores LANGUAGE as it was before the test ran.
  RestoreLanguage(desktop);
}

// A script chosen in 选项 → 字形, or kept in the profile, takes the interface along wherever the game
// speaks Chinese: the window renames itself at once (menus, buttons, the hint line's first text,
// what screen readers hear), dialogs made afterwards read in the script, and going back to 简体
// brings the game's own texts back. An English desktop keeps English.
TEST_F(TranslationTest, ChosenScriptTakesTheChineseInterfaceAlong) {
  const struct {
    const char* desktop;
    const char* profile;  // the script kept before the start, or nothing
    const char* item;     // the script item chosen once the game runs, or nothing
    dictionary::Script script;
    const char* gameMenu;
    const char* title;
  } cases[] = {
      {"zh_CN", nullptr, "taiwanItem", dictionary::Script::Taiwan, "遊戲(&G)", "翰墨方陣"},
      {"zh_CN", nullptr, "hongKongItem", dictionary::Script::HongKong, "遊戲(&G)", "翰墨方陣"},
      {"zh_CN", "script=taiwan", nullptr, dictionary::Script::Taiwan, "遊戲(&G)", "翰墨方陣"},
      {"zh_TW", nullptr, "simplifiedItem", dictionary::Script::Simplified, "游戏(&G)", "翰墨方阵"},
      {"en", nullptr, "taiwanItem", dictionary::Script::Taiwan, "&Game", "Jade Ink Board"},
  };
  const QByteArray desktop = qgetenv("LANGUAGE");
  testing::EnsureApplication();
  for (const auto& test : cases) {
    // The trace names the desktop together with the profile line or, when there is none, the
    // chosen item.
    SCOPED_TRACE(std::string(test.desktop) + ' ' + (test.profile ? test.profile : test.item));
    TearDown();  // the translators of the case before
    // Unlike Speak, which language gets installed is not checked here.
    language::InstallTranslations(*QCoreApplication::instance(), {QString(test.desktop).replace('_', '-')});
    qputenv("LANGUAGE", test.desktop);
    TestProgram program;
    MainWindow& window = program.A();
    // The profile is written after the program object is made but before ShowRunning, so it is in
    // place when the window starts.
    if (test.profile) program.WriteProfile(QByteArray("[JadeInkBoard]\n") + test.profile + "\n");
    testing::ShowRunning(window);
    if (test.item) Named<QAction>(window, test.item)->trigger();
    // Posted language-change events are delivered now, so the checks below see the renamed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(window.PlayerSettings().Script(), test.script);
    EXPECT_EQ(Named<QMenu>(window, "G1")->title().toStdString(), test.gameMenu);
    EXPECT_EQ(window.windowTitle().toStdString(), test.title);
    // The application's display name follows the chosen script along with the window title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), test.title);
    EXPECT_TRUE(window.Hint().lHint()->text().startsWith(QString::fromUtf8(test.title)))
        << window.Hint().lHint()->text().toStdString();
    // The simplified case and the English desktop are not scanned for simplified-only characters.
    if (test.script == dictionary::Script::Simplified || QString(test.desktop) == "en") continue;
    // The hint bar's accessible name, its speak button's tooltip, the list's accessible name and
    // closeButton's accessible name are what screen readers announce.
    QStringList shown{window.Hint().accessibleName(), window.Hint().SpeakButton()->toolTip(),
                      window.Targets().accessibleName(),
                      Named<QWidget>(window, "closeButton")->accessibleName()};
    for (QWidget* each : Windows(program))
      for (const ShownText& text : TextsOf(*each)) shown << text.text;
    const std::set<std::string> found =
        jadeink::testing::SimplifiedOnlyIn(shown.join('\n').toStdString(), test.script);
    EXPECT_TRUE(found.empty()) << std::accumulate(found.begin(), found.end(), std::string());
  }
  // Restores LANGUAGE as it was before the test ran.
  RestoreLanguage(desktop);
}

}  // namespace
}  // namespace jadeink::main
