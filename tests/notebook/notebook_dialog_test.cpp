// The notebook dialog on the offscreen platform: the count line, the orders, the search and the pane.
#include "notebook/dialog/notebook_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "file_bytes.h"
#include "notebook/dialog/notebook_model.h"

namespace jadeink::notebook::dialog {
namespace {

const std::int64_t Day = 24 * 3600 * 1000LL;
const std::int64_t December13 = QDateTime(QDate(2026, 12, 13), QTime(9, 30)).toMSecsSinceEpoch();

const std::vector<NotebookEntry> Entries{
    {"安邦定国", "ān bāng dìng guó", "使国家安定巩固。", 2, December13 - 3 * Day, December13 - Day, 3},
    {"一心一意", "yī xīn yī yì", "心思专一。", 5, December13 - 9 * Day, December13 - 2 * Day, 1},
    {"画龙点睛", "huà lóng diǎn jīng", "比喻关键处点明要旨。", 1, December13, December13, 2},
};

class NotebookDialogTest : public ::testing::Test {
 protected:
  NotebookDialogTest() {
    box.SetEntries(Entries);
    box.show();
    QApplication::processEvents();
  }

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
  NotebookDialog box{11983, [this](QWidget*, const QString&) { return chosenPath; }};
  QLineEdit* search = Control<QLineEdit>("searchEdit");
  QComboBox* sortBox = Control<QComboBox>("sortBox");
  QTreeView* list = Control<QTreeView>("idiomList");
  QPlainTextEdit* pane = Control<QPlainTextEdit>("entryPane");
  QLabel* count = Control<QLabel>("countLabel");
};

TEST_F(NotebookDialogTest, OpensWithTheCountTheMostRecentFirstAndItsEntry) {
  EXPECT_EQ(count->text(), QStringLiteral("已收集 3 / 11983 个成语"));
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "安邦定国", "一心一意"}));
  EXPECT_EQ(list->model()->index(1, 1).data().toString(), QStringLiteral("ān bāng dìng guó"));
  EXPECT_EQ(list->model()->index(1, 2).data().toInt(), 2);
  EXPECT_EQ(list->model()->index(1, 3).data().toString(), QStringLiteral("2026-12-12"));
  EXPECT_TRUE(
      pane->toPlainText().startsWith(QStringLiteral("画龙点睛\nhuà lóng diǎn jīng\n比喻关键处点明要旨。")));
  EXPECT_TRUE(pane->isReadOnly());
  EXPECT_TRUE(pane->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_EQ(QApplication::focusWidget(), search);
}

TEST_F(NotebookDialogTest, SortBoxOrdersByMostClearedAndByPinyin) {
  sortBox->setCurrentIndex(1);
  EXPECT_EQ(Rows(), (QStringList{"一心一意", "安邦定国", "画龙点睛"}));
  sortBox->setCurrentIndex(2);
  EXPECT_EQ(Rows(), (QStringList{"安邦定国", "画龙点睛", "一心一意"}));
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("安邦定国\n")));
}

TEST_F(NotebookDialogTest, TypingSearchesAndTheArrowsMoveInTheList) {
  QTest::keyClicks(search, "i");
  EXPECT_EQ(Rows(), (QStringList{"画龙点睛", "安邦定国", "一心一意"}));
  QTest::keyClick(search, Qt::Key_Down);
  EXPECT_EQ(list->currentIndex().row(), 1);
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("安邦定国\n")));
  EXPECT_EQ(QApplication::focusWidget(), search) << "the field keeps the focus";

  search->clear();
  QTest::keyClicks(search, "yixin");
  EXPECT_EQ(Rows(), QStringList{"一心一意"});
  EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral("一心一意\n")));
  search->setText("qq");
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(pane->toPlainText(), QString());
}

TEST_F(NotebookDialogTest, EscCloses) {
  QTest::keyClick(search, Qt::Key_Escape);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(NotebookDialogTest, ExportWritesEveryEntryInTheListsOrder) {
  QTemporaryDir folder;
  chosenPath = folder.filePath("cards.tsv");
  search->setText("yixin");  // the search narrows the view, not the export
  Control<QPushButton>("exportButton")->click();
  const QList<QByteArray> lines = jadeink::testing::ReadFileBytes(chosenPath).split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[2].startsWith("画龙点睛\t"));
  EXPECT_TRUE(lines[4].startsWith("一心一意\t"));
}

TEST(NotebookDialog, EmptyNotebookShowsWhyInThePane) {
  NotebookDialog box(12000, {});
  box.SetEntries({}, QStringLiteral("成语本：无法写入文件夹 /x"));
  EXPECT_EQ(box.findChild<QLabel*>("countLabel")->text(), QStringLiteral("已收集 0 / 12000 个成语"));
  EXPECT_EQ(box.findChild<QPlainTextEdit*>("entryPane")->toPlainText(),
            QStringLiteral("成语本：无法写入文件夹 /x"));
}

TEST_F(NotebookDialogTest, ListAndPaneHaveNamesForScreenReaders) {
  for (QWidget* widget : std::initializer_list<QWidget*>{search, list, pane, sortBox}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace jadeink::notebook::dialog
