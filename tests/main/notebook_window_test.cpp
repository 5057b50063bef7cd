// The main window keeps the notebook: clearings in play are recorded, the menu item shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "dictionary/gbk.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/notebook_model.h"
#include "program_fixture.h"
#include "view/hint_bar.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

using testing::DialogPlayer;
using testing::MenuItem;
using testing::ShowRunning;
using testing::TestProgram;

void SpendBonusOnFirstEntry(MainWindow& window) {
  QListWidget& list = window.Targets();
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
}

constexpr std::int64_t ClearingTime = 1'800'000'000'000;

// A quiet window whose notebook's clock stands still at `time`.
MainWindow::Options ClockStoppedAt(std::int64_t time) {
  MainWindow::Options options = TestProgram::Quiet();
  options.NotebookClock = [time] { return time; };
  return options;
}

TEST(NotebookWindow, ABonusIsRecordedAndTheMenuItemShowsIt) {
  TestProgram program(ClockStoppedAt(ClearingTime));
  MainWindow& window = program.A();
  ShowRunning(window);
  MenuItem(window, "miLevel3")->trigger();
  const std::string entry(window.Game().Table.IdiomText(window.Game().State.TargetList.front().Record));
  SpendBonusOnFirstEntry(window);

  const std::vector<notebook::NotebookEntry> entries = window.Notebook()->Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].Idiom, *dictionary::GbkToUtf8(entry));
  EXPECT_EQ((std::tuple{entries[0].Times, entries[0].LastCleared, entries[0].BestLevel}),
            (std::tuple{1, ClearingTime, 3}));

  QString count;
  QString pane;
  const DialogPlayer<notebook::dialog::NotebookDialog> player([&](notebook::dialog::NotebookDialog& box) {
    count = box.findChild<QLabel*>("countLabel")->text();
    pane = box.findChild<QTextEdit*>("entryPane")->toPlainText();
  });
  MenuItem(window, "notebookItem")->trigger();
  EXPECT_EQ(player.shown, 1);
  EXPECT_EQ(count, QStringLiteral("已收集 1 / %1 个成语").arg(window.Game().Table.RecordCount()));
  EXPECT_TRUE(pane.startsWith(QString::fromStdString(entries[0].Idiom) + '\n'));
}

// A cleared idiom is due at once: its record reaches the game's list while 多出到期的成语 is
// checked (as at the first start), and none does once it is unchecked.
TEST(NotebookWindow, DueIdiomsReachTheGameWhileTheOptionIsOn) {
  TestProgram program(ClockStoppedAt(ClearingTime));
  MainWindow& window = program.A();
  ShowRunning(window);
  const dictionary::IdiomTable& table = window.Game().Table;
  const std::string_view cleared = table.IdiomText(window.Game().State.TargetList.front().Record);
  SpendBonusOnFirstEntry(window);

  ASSERT_TRUE(MenuItem(window, "dealDueItem")->isChecked());
  const std::vector<int> due = window.DueRecords();
  ASSERT_EQ(due.size(), 1U);
  EXPECT_EQ(table.IdiomText(due[0]), cleared);

  MenuItem(window, "dealDueItem")->trigger();
  EXPECT_FALSE(MenuItem(window, "dealDueItem")->isChecked());
  EXPECT_FALSE(window.Records().Options().DealDue);
  EXPECT_TRUE(window.DueRecords().empty());
}

// A due idiom dealt onto the list is noted as dealt: it is not dealt again that day.
TEST(NotebookWindow, ADueIdiomDealtIsNotDealtAgainTheSameDay) {
  TestProgram program(ClockStoppedAt(ClearingTime));
  MainWindow& window = program.A();
  ShowRunning(window);
  const int record = window.Game().State.TargetList.front().Record;
  SpendBonusOnFirstEntry(window);
  ASSERT_EQ(window.DueRecords(), std::vector<int>{record});

  const auto listed = [&window, record] {
    const std::vector<engine::TargetEntry>& list = window.Game().State.TargetList;
    return std::any_of(list.begin(), list.end(),
                       [record](const auto& entry) { return entry.Record == record; });
  };
  for (int game = 0; game < 30 && !listed(); ++game) window.NewGame();  // each idiom dealt: a coin
  ASSERT_TRUE(listed());
  EXPECT_TRUE(window.DueRecords().empty());
}

// The folder's place is taken by a file: the game plays on, tells the player on the hint line,
// and the dialog says why it is empty.
TEST(NotebookWindow, WithoutAWritableFolderTheGamePlaysOnAndSaysSo) {
  MainWindow::Options options = TestProgram::Quiet();
  const QTemporaryDir temp;
  const QString blocked = temp.filePath("blocked");
  TestProgram::WriteFile(blocked, "not a folder");
  options.NotebookFolder = blocked + "/jadeink";
  TestProgram program(options);
  MainWindow& window = program.A();
  ShowRunning(window);
  EXPECT_EQ(window.Notebook()->Recording(), false);
  EXPECT_TRUE(window.Hint().lHint()->text().contains(QStringLiteral("成语本")));

  SpendBonusOnFirstEntry(window);
  EXPECT_EQ(window.Game().State.BonusCount, 2);

  QString pane;
  const DialogPlayer<notebook::dialog::NotebookDialog> player([&](notebook::dialog::NotebookDialog& box) {
    pane = box.findChild<QTextEdit*>("entryPane")->toPlainText();
  });
  MenuItem(window, "notebookItem")->trigger();
  EXPECT_TRUE(pane.contains(QDir::toNativeSeparators(blocked)));

  // Once the folder can be made, the next clearing opens the notebook, and the hint line says so
  // after the turn, over the idiom's explanation.
  ASSERT_TRUE(QFile::remove(blocked));
  SpendBonusOnFirstEntry(window);
  EXPECT_TRUE(window.Notebook()->Recording());
  EXPECT_EQ(window.Hint().lHint()->text(), QStringLiteral("成语本又能使用了，从这个成语起记录。"));
  EXPECT_EQ(window.Notebook()->Entries().size(), 1U);
}

}  // namespace
}  // namespace jadeink::main
