// The rows of the target list: colours, centred spaced text, selection, and the double click.
#include "view/target_list.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "view/view_fixture.h"

namespace jadeink::view {
namespace {

using testing::PreparedImages;

using testing::ListTable;
using Entries = std::vector<engine::TargetEntry>;

engine::TargetEntry Entry(std::string_view idiom, int colour) { return testing::ListEntry(idiom, colour); }

class TargetList : public ::testing::Test {
 protected:
  TargetList() : list_(PreparedImages()) {
    list_.SetEntries(IdiomWriting(ListTable().Table()), {Entry("画龙点睛", 3), Entry("一心一意", 1)});
    list_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list_));
  }

  QImage Row(int row) {
    const QImage all = list_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return all.copy(list_.visualItemRect(list_.item(row)));
  }

  TargetListBox list_;
};

QRect Ink(const QImage& image, QRgb colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(TargetList, RowIsAGreenBarOnWhiteWithCentredMagentaText) {
  ASSERT_EQ(list_.size(), QSize(132, 125));
  const QImage row = Row(0);
  ASSERT_EQ(row.height(), 30);
  const int middle = row.height() / 2;
  EXPECT_EQ(row.pixel(0, middle) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(row.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(row.pixel(2, middle) & 0xFFFFFF, 0x151313u);
  EXPECT_EQ(row.pixel(5, middle) & 0xFFFFFF, 0x00FF18u);
  EXPECT_EQ(row.pixel(row.width() - 2, middle) & 0xFFFFFF, 0x151313u);  // the doubled dark edge
  EXPECT_EQ(row.pixel(row.width() - 3, middle) & 0xFFFFFF, 0x151313u);
  EXPECT_EQ(row.pixel(row.width() - 1, middle) & 0xFFFFFF, 0xFFFFFFu);

  const QRect ink = Ink(row, 0xFF00E7);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), row.width() / 2, 3);
  EXPECT_NEAR(ink.center().y(), middle, 4);
  EXPECT_GT(ink.width(), 4 * 14);  // four characters with spaces between them
  EXPECT_EQ(list_.item(0)->text(), QString::fromUtf8("画 龙 点 睛"));
  EXPECT_FALSE(Ink(Row(1), 0x00FFFF).isEmpty());
}

// With the pointer (or focus given by the program) nothing marks the selected row.
TEST_F(TargetList, SelectedRowLooksLikeAnyOtherAndCreamLiesBelowTheRows) {
  const QImage before = Row(0);
  list_.setCurrentRow(0);
  list_.setFocus();
  EXPECT_EQ(Row(0), before);
  const QImage all = list_.viewport()->grab().toImage();
  EXPECT_EQ(all.pixel(60, all.height() - 3) & 0xFFFFFF, 0xFFFBF0u);
}

// The selection belongs to the idiom, not to its row: a clearing above it moves it up with its
// idiom, and the idiom's leaving the list takes the selection with it.
TEST_F(TargetList, TheSelectionFollowsItsEntryUntilItLeavesTheList) {
  const engine::TargetEntry first = Entry("画龙点睛", 3), second = Entry("一心一意", 1),
                            third = Entry("守株待兔", 5), fourth = Entry("亡羊补牢", 4);
  list_.setCurrentRow(1);
  list_.SetEntries(IdiomWriting(ListTable().Table()), {first, second, third});  // joined at the end
  EXPECT_EQ(list_.SelectedRow(), 1);
  list_.SetEntries(IdiomWriting(ListTable().Table()), {second, third});  // cleared above it
  EXPECT_EQ(list_.SelectedRow(), 0);
  list_.SetEntries(IdiomWriting(ListTable().Table()), {third, fourth});  // spent itself
  EXPECT_EQ(list_.SelectedRow(), -1);
  list_.setCurrentRow(1);
  list_.SetEntries(IdiomWriting(ListTable().Table()), Entries{});  // a new game
  list_.SetEntries(IdiomWriting(ListTable().Table()), {first});
  EXPECT_EQ(list_.SelectedRow(), -1);
}

TEST_F(TargetList, DoubleClickAsksForABonusOnTheSelectedRow) {
  QSignalSpy requests(&list_, &TargetListBox::BonusRequested);
  QTest::mouseDClick(list_.viewport(), Qt::LeftButton, {}, list_.visualItemRect(list_.item(1)).center());
  ASSERT_EQ(requests.count(), 1);
  EXPECT_EQ(requests.at(0).at(0).toInt(), 1);
}

// Coming by Tab, the list chooses its first row and rings it as the board's cursor is ringed; the
// ring follows the arrows and leaves with the focus or at a pointer press.
TEST_F(TargetList, TheRowTheKeyboardChoosesIsRinged) {
  const QImage plain[] = {Row(0), Row(1)};
  const auto ringed = [this](int row) { return (Row(row).pixel(0, 0) & 0xFFFFFF) == 0; };
  QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&list_, &tabIn);
  EXPECT_EQ(list_.SelectedRow(), 0);
  EXPECT_TRUE(ringed(0));
  EXPECT_EQ(Row(1), plain[1]);
  const QImage row = Row(0);
  EXPECT_EQ(row.pixel(row.width() / 2, row.height() - 1) & 0xFFFFFF, 0u);
  EXPECT_FALSE(Ink(row, 0xFF00E7).isEmpty()) << "the characters stay readable";

  QTest::keyClick(&list_, Qt::Key_Down);
  EXPECT_EQ(Row(0), plain[0]);
  EXPECT_TRUE(ringed(1));

  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, list_.visualItemRect(list_.item(0)).center());
  EXPECT_EQ(Row(0), plain[0]);
  EXPECT_EQ(Row(1), plain[1]);

  QTest::keyClick(&list_, Qt::Key_Up);
  EXPECT_TRUE(ringed(0));
  QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&list_, &away);
  EXPECT_EQ(Row(0), plain[0]);
}

// Enter spends only on a row that shows ringed: the first Enter after the pointer chose shows it.
TEST_F(TargetList, EnterAsksForABonusOnlyOnTheRingedRow) {
  QSignalSpy requests(&list_, &TargetListBox::BonusRequested);
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, list_.visualItemRect(list_.item(0)).center());
  QTest::keyClick(&list_, Qt::Key_Return);
  EXPECT_EQ(requests.count(), 0);
  EXPECT_TRUE(list_.KeyboardChoosing());
  QTest::keyClick(&list_, Qt::Key_Return);
  ASSERT_EQ(requests.count(), 1);
  EXPECT_EQ(requests.at(0).at(0).toInt(), 0);
}

TEST_F(TargetList, EnterAsksForABonusOnTheSelectedRowAsADoubleClickDoes) {
  QSignalSpy requests(&list_, &TargetListBox::BonusRequested);
  list_.setCurrentRow(0);
  QTest::keyClick(&list_, Qt::Key_Down);
  QTest::keyClick(&list_, Qt::Key_Return);
  QTest::keyClick(&list_, Qt::Key_Enter);
  ASSERT_EQ(requests.count(), 2);
  EXPECT_EQ(requests.at(0).at(0).toInt(), 1);
  EXPECT_EQ(requests.at(1).at(0).toInt(), 1);
}

}  // namespace
}  // namespace jadeink::view
