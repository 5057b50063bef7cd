// The notebook dialog on the offscreen platform: the count line, the orders, the search and the pane.
#include "notebook/dialog/notebook_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include "file_bytes.h"
#include "notebook/dialog/notebook_model.h"

namespace jadeink::notebook::dialog {
namespace {

// One day in milliseconds, 86,400,000; the LL keeps the product in 64 bits.
const std::int64_t Day = 24 * 3600 * 1000LL;
// Every time in the entries is counted from this local 09:30, so the dates shown depend on local
// time, as the dialog's do.
const std::int64_t December13 = QDateTime(QDate(2026, 12, 13), QTime(9, 30)).toMSecsSinceEpoch();

// Fields are in the order idiom, pinyin, explanation, times, first cleared, last cleared, best
// level. The last clearings fall on the 12th, 11th and 13th, so newest first gives 画龙点睛, 安邦定国,
// 一心一意.
const std::vector<NotebookEntry> Entries{
    {"安邦定国", "ān bāng dìng guó", "使国家安定巩固。", 2, December13 - 3 * Day, December13 - Day, 3},
    {"一心一意", "yī xīn yī yì", "心思专一。", 5, December13 - 9 * Day, December13 - 2 * Day, 1},
    {"画龙点睛", "huà lóng diǎn jīng", "比喻关键处点明要旨。", 1, December13, December13, 2},
};

// Each test gets a new dialog filled with Entries and shown. Events are processed so that showing
// and setting the focus have happened before any check runs.
class NotebookDialogTest : public ::testing::Test {
 protected:
  NotebookDialogTest() {
    box.SetEntries(Entries);
    box.show();
    QApplication::processEvents();
  }

  // Finds a control by its object name. EXPECT rather than ASSERT, because ASSERT cannot be used
  // in a function that returns a value; a missing control records a failure and gives null.
  template <typename T>
  T* Control(const char* name) {
    T* control = box.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // The idioms of the list's rows, top to bottom.
  QStringList Rows() {
    QStringList idioms;
    for (int row = 0; row < list->model()->rowCount(); ++row)
      idioms << list->model()->index(row, 0).data().toString();
    return idioms;
  }

  QString chosenPath;
  QString askedCaption;
  QString suggestedPath;
  // 11983 is the total in the count line. The second argument answers the save-file question: it
  // keeps the caption and the suggested path and returns chosenPath, which stays empty unless a
  // test sets it.
  NotebookDialog box{11983, [this](QWidget*, const QString& caption, const QString& suggested) {
                       askedCaption = caption;
                       suggestedPath = suggested;
                       return chosenPath;
                     }};
  // Members start in declaration order, so these lookups run after box is built but before the
  // constructor body fills and shows it.
  QLineEdit* search = Control<QLineEdit>("searchEdit");
  QComboBox* sortBox = Control<QComboBox>("sortBox");
  QTreeView* list = Control<QTreeView>("idiomList");
  QTextEdit* pane = Control<QTextEdit>("entryPane");
  QLabel* count = Control<QLabel>("countLabel");
};

TEST_F(NotebookDialogTest, OpensWithTheCountTheMostRecentFirstAndItsEntry) {
  // Three entries collected out of the 11983 given at construction.
  EXPECT_EQ(count->text(), QStringLiteral("已收集 3 / 11983 个成语"));
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "安邦定国", "一心一意"}));
  EXPECT_EQ(list->model()->index(1, 1).data().toString(), QStringLiteral("ān bāng dìng guó"));
  EXPECT_EQ(list->model()->index(1, 2).data().toInt(), 2);
  // Column 3 is the last clearing as yyyy-MM-dd: December13 minus one day is 2026-12-12.
  EXPECT_EQ(list->model()->index(1, 3).data().toString(), QStringLiteral("2026-12-12"));
  EXPECT_TRUE(
      pane->toPlainText().startsWith(QStringLiteral("画龙点睛\nhuà lóng diǎn jīng\n比喻关键处点明要旨。")));
  EXPECT_TRUE(pane->isReadOnly());
  EXPECT_TRUE(pane->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_EQ(QApplication::focusWidget(), search);
}

TEST_F(NotebookDialogTest, SortBoxOrdersByMostClearedAndByPinyin) {
  // Index 1 sorts by times cleared, most first: 5, 2, 1. Index 2 sorts by pinyin: ān, huà, yī. The
  // pane follows the new top row.
  sortBox->setCurrentIndex(1);
  EXPECT_EQ(Rows(), (QStringList{"一心一意", "安邦定国", "画龙点睛"}));
  sortBox->setCurrentIndex(2);
  EXPECT_EQ(Rows(), (QStringList{"安邦定国", "画龙点睛", "一心一意"}));
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("安邦定国\n")));
}

// Each idiom's review shows as its due date and its card's state; the list sorts by due date, and
// 到期 beside the search keeps only the idioms due now, searched as before.
TEST_F(NotebookDialogTest, ShowsSortsAndFiltersByTheReviewDue) {
  // Due dates are set from the real clock, because the due filter is expected to compare them with
  // the present.
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  std::vector<NotebookEntry> entries = Entries;
  const struct {
    review::CardState state;
    std::int64_t due;
  } cards[] = {{review::CardState::Review, now + 3 * Day},
               {review::CardState::Relearning, now - Day},
               {review::CardState::New, now - 2 * Day}};
  // Entries holds 安邦定国, 一心一意 and 画龙点睛 in that order. They become Review due in three days,
  // Relearning due a day ago, and New due two days ago.
  for (std::size_t at = 0; at < entries.size(); ++at) {
    entries[at].Card.State = cards[at].state;
    entries[at].Card.Due = cards[at].due;
  }
  box.SetEntries(entries);
  EXPECT_EQ(list->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("到期"));
  EXPECT_EQ(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("状态"));
  const QString inThreeDays = QDateTime::fromMSecsSinceEpoch(now + 3 * Day).toString("yyyy-MM-dd");
  EXPECT_EQ(list->model()->index(1, 4).data().toString(), inThreeDays);
  QStringList states;
  for (int row = 0; row < 3; ++row) states << list->model()->index(row, 5).data().toString();
  // Rows are still newest cleared first, so the states read 画龙点睛 新, 安邦定国 复习中, 一心一意 重学中.
  EXPECT_EQ(states, (QStringList{"新", "复习中", "重学中"}));
  EXPECT_EQ(NotebookModel::StateName(review::CardState::Learning), QStringLiteral("学习中"));

  // Sorting by due, earliest first, gives -2 days, -1 day, +3 days. The due box then drops 安邦定国,
  // the only one not due yet.
  sortBox->setCurrentIndex(3);
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "一心一意", "安邦定国"}));
  QCheckBox* due = Control<QCheckBox>("dueBox");
  due->click();
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "一心一意"}));
  // Only 一心一意 has "yi" in its pinyin once the marks are set aside, so the search and the due
  // filter apply together.
  QTest::keyClicks(search, "yi");
  EXPECT_EQ(Rows(), QStringList{"一心一意"});
  search->clear();
  due->click();
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "一心一意", "安邦定国"}));
}

TEST_F(NotebookDialogTest, TypingSearchesAndTheArrowsMoveInTheList) {
  // Each pinyin has its i only under a tone mark, yet all three rows match, so the search sets the
  // marks aside.
  QTest::keyClicks(search, "i");
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "安邦定国", "一心一意"}));
  // Down in the search field moves the list's selection to row 1 while typing goes on in the
  // field.
  QTest::keyClick(search, Qt::Key_Down);
  EXPECT_EQ(list->currentIndex().row(), 1);
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("安邦定国\n")));
  EXPECT_EQ(QApplication::focusWidget(), search) << "the field keeps the focus";

  search->clear();
  // "yixin" matches "yī xīn", with the spaces and the tone marks both ignored.
  QTest::keyClicks(search, "yixin");
  EXPECT_EQ(Rows(), QStringList{"一心一意"});
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("一心一意\n")));
  // No row matches, and the pane is left empty rather than showing a stale entry.
  search->setText("qq");
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(pane->toPlainText(), QString());
}

// 朗读 and R speak the selected idiom with its pinyin; in the search field R is typed. Without
// the voice 朗读 is greyed and names the package that brings it.
TEST_F(NotebookDialogTest, SpeaksTheSelectedIdiomWhenThereIsAVoice) {
  auto* speak = Control<QPushButton>("speakButton");
  // No speaker has been set yet, so the button is greyed and its tooltip names espeak-ng.
  EXPECT_FALSE(speak->isEnabled());
  EXPECT_TRUE(speak->toolTip().contains("espeak-ng"));
  EXPECT_EQ(speak->accessibleName(), QStringLiteral("朗读"));
  std::vector<std::string> spoken;
  box.SetSpeaker([&spoken](const std::string& idiom, const std::string& pinyin) {
    spoken.push_back(idiom + " " + pinyin);
  });
  ASSERT_TRUE(speak->isEnabled());
  // The click speaks row 0, 画龙点睛, which is selected when the dialog opens.
  speak->click();
  QTest::keyClick(search, Qt::Key_R);  // typed into the search, not spoken
  EXPECT_EQ(search->text(), "r");
  search->clear();
  list->setFocus();
  // With the focus in the list, Down selects 安邦定国 and R speaks it.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_R);
  EXPECT_EQ(spoken, (std::vector<std::string>{"画龙点睛 huà lóng diǎn jīng", "安邦定国 ān bāng dìng guó"}));
  search->setText("qq");  // nothing selected: nothing to speak
  EXPECT_FALSE(speak->isEnabled());
}

TEST_F(NotebookDialogTest, EscCloses) {
  // Escape closes the dialog even while the search field has the focus.
  QTest::keyClick(search, Qt::Key_Escape);
  EXPECT_FALSE(box.isVisible());
}

// The export writes what the list shows, says so in the save dialog's title, starts in the
// desktop's documents folder and tells how many cards went where, without holding the caller.
TEST_F(NotebookDialogTest, ExportWritesWhatTheListShowsAndTellsWhere) {
  // Points XDG_CONFIG_HOME at a user-dirs.dirs that names Papers as the documents folder. The old
  // value is put back right after the click, because the suggested path is read during it.
  QTemporaryDir folder;
  QDir(folder.path()).mkpath("Papers");
  jadeink::testing::WriteFileBytes(folder.filePath("config/user-dirs.dirs"),
                                   "XDG_DOCUMENTS_DIR=\"" + folder.filePath("Papers").toUtf8() + "\"\n");
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  chosenPath = folder.filePath("cards.tsv");
  // "an" matches ān bāng and diǎn, so two rows are shown and exported.
  QTest::keyClicks(search, "an");  // 安邦定国 and 画龙点睛 (diǎn), not 一心一意
  Control<QPushButton>("exportButton")->click();
  qputenv("XDG_CONFIG_HOME", configHome);

  EXPECT_EQ(askedCaption, QStringLiteral("导出列表中的 2 个成语"));
  EXPECT_EQ(suggestedPath, folder.filePath("Papers/成语本.tsv"));
  const QList<QByteArray> lines = jadeink::testing::ReadFileBytes(chosenPath).split('\n');
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[3], QStringLiteral("#deck:翰墨方阵").toUtf8()) << "the deck named in the window's language";
  EXPECT_TRUE(lines[6].startsWith("画龙点睛\t"));
  EXPECT_TRUE(lines[7].startsWith("安邦定国\t"));
  // The outcome box is found as a child after the click has already returned, so the export does
  // not wait on it.
  auto* told = box.findChild<QMessageBox*>("exportOutcome");
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->text(), QStringLiteral("已把 2 张抽认卡导出到 ") + chosenPath);
  told->close();

  search->setText("qq");
  EXPECT_FALSE(Control<QPushButton>("exportButton")->isEnabled()) << "nothing to export";
}

// Pinyin in a proportional face that has every tone mark; rows with room above and below the
// taller of the two faces that draw them; a long explanation wholly readable in the pane.
TEST_F(NotebookDialogTest, ListAndPaneReadWell) {
  for (QWidget* widget : std::initializer_list<QWidget*>{list, pane}) {
    const QFont font = widget->font();
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans") << widget->objectName().toStdString();
    const QRawFont face = QRawFont::fromFont(font);
    for (const QChar mark : QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüĀÁǍÀĒÉĚÈĪÍǏÌŌÓǑÒŪÚǓÙǕǗǙǛÜ"))
      EXPECT_TRUE(face.supportsCharacter(mark)) << QString(mark).toStdString();
  }

  // Rows must be at least 4 pixels taller than the taller face: if the faces were 17 and 19 pixels
  // high, each row needs 23 or more.
  QFont chinese("AR PL UMing CN");
  chinese.setPixelSize(list->font().pixelSize());
  const int tallest = std::max(QFontMetrics(chinese).height(), QFontMetrics(list->font()).height());
  for (int row = 0; row < list->model()->rowCount(); ++row)
    EXPECT_GE(list->visualRect(list->model()->index(row, 1)).height(), tallest + 4) << "row " << row;

  NotebookEntry wordy = Entries[0];
  wordy.Explanation =
      "形容做事专心，意志坚定，从一而终，没有丝毫的动摇和犹豫。比喻关键处点明要旨，使内容生动传神。"
      "也作一心一意，三心二意之反。形容做事专心，意志坚定，从一而终，没有丝毫的动摇和犹豫。"
      "比喻关键处点明要旨，使内容生动传神。最后一行";
  box.SetEntries({wordy});
  QScrollBar* scroll = pane->verticalScrollBar();
  // Scrolled to the bottom, the document height left below the scroll value must fit in the
  // viewport, so the last line is not cut off.
  scroll->setValue(scroll->maximum());
  const int documentHeight = static_cast<int>(pane->document()->size().height());
  EXPECT_GT(scroll->maximum(), 0) << "the explanation does not fit and must scroll";
  EXPECT_LE(documentHeight - scroll->value(), pane->viewport()->height()) << "the last line is cut";
}

TEST(NotebookDialog, EmptyNotebookShowsWhyInThePane) {
  // Built with an empty save function. The text given with no entries takes the pane's place for
  // the explanation.
  NotebookDialog box(12000, {});
  box.SetEntries({}, QStringLiteral("成语本：无法写入文件夹 /x"));
  EXPECT_EQ(box.findChild<QLabel*>("countLabel")->text(), QStringLiteral("已收集 0 / 12000 个成语"));
  EXPECT_EQ(box.findChild<QTextEdit*>("entryPane")->toPlainText(),
            QStringLiteral("成语本：无法写入文件夹 /x"));
}

TEST_F(NotebookDialogTest, ListAndPaneHaveNamesForScreenReaders) {
  // Each control must give screen readers a name that is not empty.
  for (QWidget* widget : std::initializer_list<QWidget*>{search, list, pane, sortBox}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace jadeink::notebook::dialog
