// The review dialog on the offscreen platform, over a real notebook: reveal, grade, take back, and
// the dialog with nothing due.
#include "notebook/dialog/review_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "notebook/store/notebook_opening.h"

namespace jadeink::notebook::dialog {
namespace {

using store::NotebookKeeper;

const std::int64_t Now = QDateTime(QDate(2026, 12, 13), QTime(9, 30)).toMSecsSinceEpoch();

// Cleared one, two and three days ago: due since then, the oldest first.
const notebook::ClearedIdiom Cleared[] = {
    {"一心一意", "yī xīn yī yì", "心思专一。", 1},
    {"安邦定国", "ān bāng dìng guó", "使国家安定巩固。", 2},
    {"画龙点睛", "huà lóng diǎn jīng", "比喻关键处点明要旨。", 3},
};

class ReviewDialogTest : public ::testing::Test {
 protected:
  // A notebook holding `idioms` of Cleared, and a keeper over it whose clock stands at Now.
  std::unique_ptr<NotebookKeeper> Keeper(int idioms) {
    const QString path = notebook::store::NotebookPath(folder.path());
    {
      auto opened = notebook::store::NotebookDatabase::Open(path, notebook::store::Access::Play, Now);
      auto& database = *std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened);
      for (int i = 0; i < idioms; ++i)
        EXPECT_EQ(database.Record(Cleared[i], Now - (3 - i) * review::MillisecondsPerDay), std::nullopt);
    }
    return std::make_unique<NotebookKeeper>(
        folder.path(), [] { return Now; }, nullptr);
  }

  void Open(NotebookKeeper* keeper) {
    box.Start(keeper);
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &box, static_cast<Qt::Key>(key), modifiers);
  }

  std::string Text(const char* label) { return box.findChild<QLabel*>(label)->text().toStdString(); }
  QPushButton* Button(const char* name) { return box.findChild<QPushButton*>(name); }
  std::string Explanation() {
    return box.findChild<QTextEdit*>("explanationPane")->toPlainText().toStdString();
  }

  QTemporaryDir folder;
  ReviewDialog box;
};

TEST_F(ReviewDialogTest, RevealsGradesAndTakesBackByKeyboardWritingEachGradeAtOnce) {
  const auto keeper = Keeper(3);
  Open(keeper.get());
  EXPECT_EQ(Text("idiomLabel"), "一心一意");  // the most overdue
  EXPECT_EQ(Text("pinyinLabel"), "");
  EXPECT_EQ(Text("headerLabel"), "到期 3 · 今天已复习 0 · 连续 0 天");
  EXPECT_FALSE(Button("gradeButton3")->isVisible());

  Press(Qt::Key_Space);
  EXPECT_EQ(Text("pinyinLabel"), "yī xīn yī yì");
  EXPECT_EQ(Explanation(), "心思专一。");
  // A new card's intervals, as the scheduler gives them.
  const QStringList names{"重来\n1天", "困难\n2天", "良好\n3天", "容易\n8天"};
  for (int i = 0; i < 4; ++i) {
    QPushButton* grade = Button(("gradeButton" + std::to_string(i + 1)).c_str());
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->text(), names[i]) << i;
    EXPECT_FALSE(grade->accessibleName().isEmpty());
  }

  Press(Qt::Key_3);
  EXPECT_EQ(Text("idiomLabel"), "安邦定国");
  EXPECT_EQ(Text("pinyinLabel"), "");
  EXPECT_EQ(Text("headerLabel"), "到期 2 · 今天已复习 1 · 连续 1 天");
  EXPECT_EQ(keeper->DueIdioms().size(), 2U);

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("idiomLabel"), "一心一意");
  EXPECT_EQ(Text("pinyinLabel"), "yī xīn yī yì");  // taken back with its answer showing
  EXPECT_EQ(Text("headerLabel"), "到期 3 · 今天已复习 0 · 连续 0 天");
  EXPECT_EQ(keeper->DueIdioms().size(), 3U);
  EXPECT_TRUE(keeper->ReviewDays().empty());

  Press(Qt::Key_Return);  // the answer shows: Enter presses the focused 良好
  Press(Qt::Key_Enter);
  Press(Qt::Key_1);
  Press(Qt::Key_Space);
  Press(Qt::Key_4);
  EXPECT_EQ(Text("idiomLabel"), "安邦定国");  // 重来 brings it back once more
  Press(Qt::Key_Space);
  Press(Qt::Key_3);
  EXPECT_EQ(Text("idiomLabel"), "没有到期的成语");
  EXPECT_EQ(Text("pinyinLabel"), "下一个到期：2026-12-14 09:30");  // 重来's day
  EXPECT_TRUE(keeper->DueIdioms().empty());

  Open(keeper.get());  // opened again, the day's reviews are counted from the log
  EXPECT_EQ(Text("headerLabel"), "到期 0 · 今天已复习 3 · 连续 1 天");
  EXPECT_FALSE(Button("undoButton")->isEnabled());  // a new sitting takes nothing back
}

// The dialog shows each entry as its writer writes it (the window's: the player's script), while
// the grade goes to the idiom as the notebook keeps it.
TEST_F(ReviewDialogTest, ShowsTheEntryAsItsWriterWritesItAndGradesTheKeptIdiom) {
  const auto keeper = Keeper(1);
  ReviewDialog written([](NotebookEntry entry) {
    entry.Idiom = "一心一意 (written)";
    entry.Explanation = "心思專一。";
    return entry;
  });
  written.Start(keeper.get());
  written.Reveal();
  EXPECT_EQ(written.findChild<QLabel*>("idiomLabel")->text().toStdString(), "一心一意 (written)");
  EXPECT_EQ(written.findChild<QTextEdit*>("explanationPane")->toPlainText().toStdString(), "心思專一。");
  written.GradeCurrent(review::Grade::Good);
  EXPECT_TRUE(keeper->DueIdioms().empty());
  EXPECT_EQ(keeper->Entry("一心一意")->Card.Reps, 1);
}

// An idiom graded 重来 comes back at the end of the sitting until it is graded otherwise; those
// repeats write nothing, so the card keeps the schedule the 重来 gave it. Taking the 重来 back takes
// its repeat away too.
// Once the answer shows, R and 朗读 speak the idiom, and the answer speaks it as it shows unless
// the option is off; before it, the sound would give the pinyin away. Without the voice both
// controls are greyed and name the package.
TEST_F(ReviewDialogTest, SpeaksTheIdiomOnceItsAnswerShows) {
  const auto keeper = Keeper(2);
  QPushButton* speak = Button("speakButton");
  auto* onReveal = box.findChild<QCheckBox*>("speakOnRevealBox");
  ASSERT_NE(onReveal, nullptr);
  EXPECT_TRUE(onReveal->isChecked());
  EXPECT_FALSE(onReveal->isEnabled());
  EXPECT_TRUE(speak->toolTip().contains("espeak-ng"));
  std::vector<std::string> spoken;
  box.SetSpeaker([&spoken](const std::string& idiom, const std::string&) { spoken.push_back(idiom); });
  Open(keeper.get());
  EXPECT_FALSE(speak->isEnabled());
  Press(Qt::Key_R);
  EXPECT_TRUE(spoken.empty());
  Press(Qt::Key_Space);  // the answer shows, and is spoken
  EXPECT_TRUE(speak->isEnabled());
  Press(Qt::Key_R);
  speak->click();
  EXPECT_EQ(spoken, (std::vector<std::string>{"一心一意", "一心一意", "一心一意"}));
  onReveal->setChecked(false);
  Press(Qt::Key_3);
  Press(Qt::Key_Space);
  EXPECT_EQ(spoken.size(), 3u);
  Press(Qt::Key_R);
  EXPECT_EQ(spoken.back(), "安邦定国");
}

TEST_F(ReviewDialogTest, AgainBringsTheIdiomBackAtTheEndWithoutChangingItsSchedule) {
  const auto keeper = Keeper(2);
  Open(keeper.get());
  Press(Qt::Key_Space);
  Press(Qt::Key_1);
  EXPECT_EQ(Text("headerLabel"), "到期 2 · 今天已复习 1 · 连续 1 天");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("headerLabel"), "到期 2 · 今天已复习 0 · 连续 0 天");
  Press(Qt::Key_1);
  const review::Card again = keeper->Entry("一心一意")->Card;

  Press(Qt::Key_Space);
  Press(Qt::Key_3);  // 安邦定国
  for (const int grade : {Qt::Key_1, Qt::Key_4}) {
    EXPECT_EQ(Text("idiomLabel"), "一心一意");
    EXPECT_EQ(Text("headerLabel"), "重来的成语再看一遍，这次评分不改复习安排");
    Press(Qt::Key_Space);
    Press(grade);
  }
  EXPECT_EQ(Text("idiomLabel"), "没有到期的成语");
  EXPECT_EQ(keeper->Entry("一心一意")->Card, again);
  ASSERT_EQ(keeper->ReviewDays().size(), 1U);
  EXPECT_EQ(keeper->ReviewDays()[0].Count, 2);

  Press(Qt::Key_Z, Qt::ControlModifier);  // the last repeat's grade, which wrote nothing
  EXPECT_EQ(Text("idiomLabel"), "一心一意");
  EXPECT_EQ(keeper->Entry("一心一意")->Card, again);
}

TEST_F(ReviewDialogTest, WithNothingToReviewSaysWhy) {
  Open(nullptr);
  EXPECT_EQ(Text("idiomLabel"), "没有到期的成语");
  EXPECT_EQ(Text("pinyinLabel"), "本次游戏没有成语本");
  const auto keeper = Keeper(0);
  Open(keeper.get());
  EXPECT_EQ(Text("idiomLabel"), "没有到期的成语");
  EXPECT_EQ(Text("pinyinLabel"), "成语本里还没有成语");
  EXPECT_FALSE(Button("showButton")->isVisible());
  Press(Qt::Key_1);  // nothing to grade
  EXPECT_TRUE(keeper->ReviewDays().empty());

  // A notebook that cannot be used (here a file stands where its folder should be) is not empty:
  // the dialog gives the keeper's reason, which 成语本 gives too.
  const QString blocked = folder.filePath("blocked");
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  NotebookKeeper unusable(
      blocked, [] { return Now; }, nullptr);
  ASSERT_FALSE(unusable.Notice().isEmpty());
  Open(&unusable);
  EXPECT_EQ(Text("pinyinLabel"), "成语本无法使用");
  EXPECT_EQ(Explanation(), unusable.Notice().toStdString());
}

// The idiom's entry is read as it comes up; when that fails, the header says why and nothing can
// be graded.
TEST_F(ReviewDialogTest, AnIdiomThatCannotBeReadIsNotGraded) {
  const auto keeper = Keeper(2);
  Open(keeper.get());
  {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(notebook::store::NotebookPath(folder.path()));
    ASSERT_TRUE(other.open());
    // The card can still be graded, the entry no longer read.
    ASSERT_TRUE(QSqlQuery(other).exec("ALTER TABLE idioms DROP COLUMN explanation"));
  }
  QSqlDatabase::removeDatabase("other");
  Press(Qt::Key_Space);
  EXPECT_EQ(Text("idiomLabel"), "一心一意");
  EXPECT_EQ(Text("pinyinLabel"), "");
  // SQLite's text makes the notice longer than the header's line: the pane holds it whole.
  EXPECT_TRUE(Text("headerLabel").starts_with("成语本：无法读取")) << Text("headerLabel");
  EXPECT_EQ(Explanation(), keeper->Notice().toStdString());
  EXPECT_FALSE(keeper->Notice().isEmpty());
  EXPECT_FALSE(Button("gradeButton3")->isVisible());
  Press(Qt::Key_3);
  EXPECT_TRUE(keeper->ReviewDays().empty());
  EXPECT_FALSE(Button("undoButton")->isEnabled());
}

// SQLite's text may be longer than the header's line: the line is cut, and the whole notice, with
// a markup-like file name as it is, is in its tooltip and its accessible name.
TEST_F(ReviewDialogTest, AGradeThatCannotBeWrittenSaysWhyInFull) {
  const auto keeper = Keeper(1);
  Open(keeper.get());
  const QString reason = "cannot write <b>/home/player/.local/share/jadeink/notebook.sqlite</b>: " +
                         QString("the disk is full ").repeated(8);
  {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(notebook::store::NotebookPath(folder.path()));
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(QSqlQuery(other).exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON reviews BEGIN SELECT RAISE(ABORT, '" + reason + "'); END"));
  }
  QSqlDatabase::removeDatabase("other");
  Press(Qt::Key_Space);
  Press(Qt::Key_3);
  ASSERT_TRUE(keeper->Notice().contains(reason)) << keeper->Notice().toStdString();
  const QLabel& header = *box.findChild<QLabel*>("headerLabel");
  EXPECT_TRUE(header.text().endsWith(QChar(0x2026))) << header.text().toStdString();
  EXPECT_LE(header.fontMetrics().horizontalAdvance(header.text()), header.contentsRect().width());
  EXPECT_TRUE(header.toolTip().contains(keeper->Notice().toHtmlEscaped())) << header.toolTip().toStdString();
  EXPECT_EQ(header.accessibleName(), keeper->Notice());
  EXPECT_EQ(header.textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace jadeink::notebook::dialog
