// The high-score dialog on the offscreen platform: entering a name, closing, viewing.
#include "records/dialog/high_score_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <sstream>

#include "dictionary/gbk.h"
#include "records/player_name.h"
#include "records/store/record_keeper.h"
#include "records/store/store_fixture.h"
#include "widgets/skinned_frame.h"

namespace jadeink::records::dialog {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }
// The bytes a name is stored as in the table.
std::string Gbk(const char* utf8) { return dictionary::Utf8ToGbk(utf8).value(); }

// Types text as a keyboard or an input method would, one character (code point) at a time.
void Type(QWidget* widget, const QString& text) {
  // Each code point goes as a single KeyPress with key 0 and that text. A character outside the
  // BMP, like the emoji below, thus arrives as one event holding a surrogate pair rather than two
  // halves.
  for (const uint codePoint : text.toUcs4()) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier,
                    QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
    QApplication::sendEvent(widget, &press);
  }
}

class HighScoreDialogTest : public testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    keeper_.LoadRecords(Folder("program"));  // the built-in table: 1182, 1148, 856, ...
  }

  // Runs `player` once the modal dialog is up; it must close the dialog.
  void WhileOpen(std::function<void()> player) {
    // A zero-delay timer fires only once the event loop runs, which is inside the modal loop that
    // CheckHighScore or ShowTable starts. If the player leaves the dialog open, reject() ends that
    // loop so the test does not hang.
    QTimer::singleShot(0, &box_, [this, player = std::move(player)] {
      ASSERT_TRUE(box_.isVisible());
      player();
      if (box_.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        box_.reject();
      }
    });
  }

  QString Row(int row) const { return box_.rowLabels[static_cast<std::size_t>(row)]->text(); }
  std::string_view StoredName(int row) { return NameOf(keeper_.Table().Rows[static_cast<std::size_t>(row)]); }

  // Declared in this order because members are built in it: the keeper takes errors_, and the
  // dialog takes the keeper.
  std::ostringstream errors_;
  store::RecordKeeper keeper_{{temp_.filePath("jadeink.ini"), temp_.filePath("data")}, errors_};
  HighScoreDialog box_{keeper_};
};

TEST_F(HighScoreDialogTest, EnterShowsTheNameAtOnceAndClosingStoresItAgain) {
  // The entry level stored with the new row is taken from this option.
  keeper_.Options().Level = 2;
  WhileOpen([this] {
    EXPECT_TRUE(box_.eName->isVisible());
    EXPECT_EQ(box_.eName->text(), Utf8("佚名"));
    // With 1182 and 1148 above it, 900 takes row 2. The edit covers the name column of that row.
    EXPECT_EQ(box_.eName->geometry().topLeft(), QPoint(32, box_.rowLabels[2]->y()));
    EXPECT_EQ(box_.eName->height(), 17);
    EXPECT_LE(box_.eName->width(), 87);
    EXPECT_EQ(Row(2), Utf8("佚名         900       中"));
    // The edit stays within the name column: it ends before the score's first digit begins.
    const QFontMetricsF row(box_.rowLabels[2]->font());
    // The name column is the first 11 characters: a two-character name plus nine spaces. The edit
    // must end before the score that follows them.
    EXPECT_LT(box_.eName->geometry().right(),
              box_.rowLabels[2]->x() + row.horizontalAdvance(Row(2).left(11)));
    EXPECT_EQ(Row(3), Utf8("佚名         856       低"));

    box_.eName->clear();
    Type(box_.eName, Utf8("  王五 "));
    // Return commits the name at once, to the row's label and to the stored table, while the
    // dialog stays open. Closing afterwards stores the same edit text again.
    QTest::keyClick(box_.eName, Qt::Key_Return);
    EXPECT_TRUE(box_.isVisible());
    EXPECT_FALSE(box_.eName->isVisible());
    EXPECT_EQ(Row(2), Utf8("王五         900       中"));
    EXPECT_EQ(StoredName(2), Gbk("王五"));
    box_.closeButton->click();
  });
  ASSERT_TRUE(keeper_.CheckHighScore(900, box_));
  EXPECT_FALSE(box_.isVisible());
  EXPECT_EQ(StoredName(2), Gbk("王五"));
  EXPECT_EQ(keeper_.Table().Rows[2].EntryLevel, 2);
}

TEST_F(HighScoreDialogTest, EscapeOrTheTitleBarClosesWithTheEditsTextTrimmed) {
  struct Case {
    const char* Name;
    std::function<void(HighScoreDialog&)> Player;
    std::string Stored;
  };
  const std::vector<Case> cases{
      {"Esc without typing", [](HighScoreDialog& box) { QTest::keyClick(box.eName, Qt::Key_Escape); },
       Gbk("佚名")},
      {"erased, then the title bar's close button",
       [](HighScoreDialog& box) {
         box.eName->clear();
         box.findChild<QAbstractButton*>("closeButton")->click();
       },
       ""},
  };
  // Each case enters a higher score (2001, then 2002), so each lands in row 0. The last one stays
  // there for the final check.
  std::int32_t score = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WhileOpen([&] { c.Player(box_); });
    ASSERT_TRUE(keeper_.CheckHighScore(++score, box_));
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(StoredName(0), c.Stored);
  }
  // The erased name shows as thirteen spaces before its score.
  WhileOpen([this] {
    // The score field is ten characters wide either way: 2002 and six spaces here, 900 and seven
    // spaces above.
    EXPECT_EQ(Row(0), Utf8("             2002      低"));
    box_.reject();
  });
  box_.ShowTable();
}

TEST_F(HighScoreDialogTest, ViewingAfterAnEntryHidesTheEditAndKeepsTheEntryRow) {
  WhileOpen([this] { box_.closeButton->click(); });
  // 800 ranks below 856, at row 3.
  ASSERT_TRUE(keeper_.CheckHighScore(800, box_));
  ASSERT_EQ(box_.EntryRow(), 3);

  WhileOpen([this] {
    EXPECT_FALSE(box_.eName->isVisible());
    EXPECT_EQ(Row(3), Utf8("佚名         800       低"));
    box_.closeButton->click();
  });
  // Viewing the table afterwards keeps the entry row, and the hidden edit stays lined up with it.
  box_.ShowTable();
  EXPECT_EQ(box_.EntryRow(), 3);
  EXPECT_EQ(box_.eName->y(), box_.rowLabels[3]->y());

  keeper_.BeginTermination();
  // No WhileOpen is armed here, so the call returns only if termination stops the dialog from
  // showing.
  box_.ShowTable();  // would block here if it showed the dialog
  EXPECT_FALSE(box_.isVisible());
}

TEST_F(HighScoreDialogTest, TheEditTakesTwelveBytesOfGbkAndNothingElse) {
  WhileOpen([this] {
    QLineEdit& edit = *box_.eName;
    edit.clear();
    // Each of these characters takes two GBK bytes, so six fill the 12 and the seventh is refused.
    Type(&edit, Utf8("欧阳司马东方不"));
    EXPECT_EQ(edit.text(), Utf8("欧阳司马东方"));

    edit.setText(Utf8("a"));
    Type(&edit, Utf8("欧阳司马东方"));
    EXPECT_EQ(edit.text(), Utf8("a欧阳司马东"));  // 11 bytes: the sixth character would cross 12
    // After 11 bytes only a one-byte character still fits: b goes in and c is refused.
    Type(&edit, Utf8("bc"));
    EXPECT_EQ(edit.text(), Utf8("a欧阳司马东b"));

    edit.setText(Utf8("Li"));
    QToolTip::hideText();
    Type(&edit, Utf8("한😀ự"));
    // Said under the box, not dropped without a word.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(Utf8("GBK"))) << QToolTip::text().toStdString();
    // Li plus 14 more bytes is over the limit. The insert is refused whole rather than cut.
    edit.insert(Utf8("Wang Xiao Ming"));  // a paste that does not fit is not taken
    EXPECT_EQ(edit.text(), Utf8("Li"));
    box_.closeButton->click();
  });
  ASSERT_TRUE(keeper_.CheckHighScore(2000, box_));
  EXPECT_EQ(StoredName(0), "Li");
}

TEST_F(HighScoreDialogTest, LaysTheTableOutInAFaceWhoseColumnsLineUp) {
  EXPECT_EQ(box_.size(), QSize(279, 251));
  EXPECT_EQ(box_.windowTitle(), Utf8("英雄榜"));
  // The object names count rows from one, so row index 9 is lhs10.
  EXPECT_EQ(box_.rowLabels[9]->geometry(), QRect(32, 186, 220, 13));
  EXPECT_EQ(box_.rowLabels[9]->objectName(), "lhs10");
  EXPECT_EQ(box_.closeButton->geometry(), QRect(160, 216, 80, 25));
  EXPECT_EQ(box_.headingLabel->text(), Utf8("姓名         得分     难度"));

  const QFontMetricsF metrics(box_.rowLabels[0]->font());
  // A space is as wide as a Latin letter, and a Chinese character is twice as wide. Names padded
  // with spaces by their GBK byte count therefore line up in columns.
  const qreal half = metrics.horizontalAdvance(QLatin1Char('a'));
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')), half);
  EXPECT_EQ(metrics.horizontalAdvance(Utf8("佚")), 2 * half)
      << box_.rowLabels[0]->fontInfo().family().toStdString();
}

}  // namespace
}  // namespace jadeink::records::dialog
