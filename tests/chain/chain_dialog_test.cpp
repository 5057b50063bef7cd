// The chain dialog on the offscreen platform: its edits, its keys and its result memo.
#include "chain/dialog/chain_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/shipped_table.h"

namespace jadeink::chain::dialog {
namespace {

using testing::ShippedScripts;

// Key presses carrying each character, as a keyboard or an input method delivers them.
void Type(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, length));
    QCoreApplication::sendEvent(widget, &press);
    i += length;
  }
}

// The greedy path from 我 on the shipped table.
const QString Greedy = QStringLiteral("总共3个\n  我负子戴 戴高帽子 子丑寅卯");

class ChainDialogTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Control(const char* name) {
    T* control = box.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  ChainDialog box{ShippedScripts(), dictionary::Script::Simplified};
  QLineEdit* startCharEdit = Control<QLineEdit>("eLT");
  QLineEdit* secondsEdit = Control<QLineEdit>("eSJ");
  QLineEdit* maxCountEdit = Control<QLineEdit>("eNB");
  QPlainTextEdit* resultMemo = Control<QPlainTextEdit>("mmHY");
  QPushButton* chainButton = Control<QPushButton>("BitBtn1");
  QPushButton* closeButton = Control<QPushButton>("BitBtn2");
  QCheckBox* longestBox = Control<QCheckBox>("longestBox");
  QWidget* progress = Control<QWidget>("searchProgress");
};

TEST_F(ChainDialogTest, OpensWithTheLayoutsTextsAndTabOrder) {
  EXPECT_EQ(box.size(), QSize(303, 304));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("成语接龙"));  // the frame's caption keeps its margin
  EXPECT_EQ(startCharEdit->text(), QStringLiteral("我"));
  EXPECT_EQ(secondsEdit->text(), QStringLiteral("10"));
  EXPECT_EQ(maxCountEdit->text(), QStringLiteral("9999"));
  EXPECT_EQ(Control<QGroupBox>("GroupBox1")->title(), QStringLiteral("接龙设置"));
  EXPECT_EQ(startCharEdit->geometry(), QRect(112, 18, 60, 19));
  EXPECT_EQ(resultMemo->geometry(), QRect(12, 140, 277, 149));
  EXPECT_EQ(chainButton->text(), QStringLiteral("接龙"));
  EXPECT_TRUE(chainButton->isDefault());
  EXPECT_TRUE(resultMemo->isReadOnly());
  EXPECT_TRUE(resultMemo->toPlainText().isEmpty());
  EXPECT_EQ(startCharEdit->nextInFocusChain(), maxCountEdit);
  EXPECT_EQ(maxCountEdit->nextInFocusChain(), secondsEdit);
  // A screen reader names each edit by its own label, not by the group's title.
  for (const auto& [edit, name] :
       {std::pair{startCharEdit, "接龙龙头"}, {secondsEdit, "计算时间(秒)"}, {maxCountEdit, "最多个数"}}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
  }
}

TEST_F(ChainDialogTest, EditsHoldTheirLimitInGbkBytesAndWholeCharacters) {
  struct Case {
    QLineEdit* edit;
    const char* before;  // the cursor at its end unless `cursor` says otherwise
    const char* typed;
    const char* pasted;
    const char* after;
    int cursor = -1;
  };
  const Case cases[] = {
      {startCharEdit, "", "我们", "", "我"},  // a full edit takes nothing more
      {startCharEdit, "", "a我", "", "a"},    // 我 would need a third byte
      {startCharEdit, "", "😀ab", "", "ab"},   // GBK has no 😀
      {secondsEdit, "", "123", "", "12"},          {maxCountEdit, "", "12345", "", "1234"},
      {maxCountEdit, "", "", "12我们", "12我"},     // a paste is cut to what fits
      {maxCountEdit, "99", "", "我们", "我99", 0},  // and what fits ends at the cursor
      {maxCountEdit, "", "", "한我", "我"},         // nor Hangul
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    c.edit->setText(QString::fromUtf8(c.before));
    if (c.cursor >= 0) c.edit->setCursorPosition(c.cursor);
    Type(c.edit, QString::fromUtf8(c.typed));
    if (*c.pasted) c.edit->insert(QString::fromUtf8(c.pasted));
    EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.after));
  }
}

TEST_F(ChainDialogTest, EnterInAnEditOrInTheMemoPressesTheSearchButton) {
  box.show();  // the dialog presses its default button only while it is visible
  secondsEdit->setText("0");
  for (QWidget* focus : std::initializer_list<QWidget*>{startCharEdit, resultMemo}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    resultMemo->clear();
    QTest::keyClick(focus, Qt::Key_Return);
    box.FinishSearch();
    EXPECT_EQ(resultMemo->toPlainText(), Greedy);
  }
}

TEST_F(ChainDialogTest, SearchReplacesTheMemoTextOnNavy) {
  secondsEdit->setText("0");
  chainButton->click();
  box.FinishSearch();
  maxCountEdit->setText("1");
  chainButton->click();
  box.FinishSearch();
  EXPECT_EQ(resultMemo->toPlainText(), QStringLiteral("总共1个\n  我负子戴"));
  startCharEdit->setText("a");
  chainButton->click();
  box.FinishSearch();
  EXPECT_EQ(resultMemo->toPlainText(), QStringLiteral("总共0个\n "));
  // Navy behind the text, well away from the border and the scroll bar.
  box.show();
  const QImage memo = resultMemo->grab().toImage();
  EXPECT_EQ(memo.pixelColor(100, 120), QColor(0, 0, 128));
}

// A start typed in a traditional script finds the chain of its simplified character, which a
// dialog in Taiwan's script shows as Taiwan writes it.
TEST_F(ChainDialogTest, TakesATraditionalStartAndShowsTheChainInItsScript) {
  const auto firstIdiom = [](ChainDialog& dialog, const QString& start) {
    dialog.findChild<QLineEdit*>("eLT")->setText(start);
    dialog.findChild<QLineEdit*>("eNB")->setText("1");
    dialog.StartSearch();
    dialog.FinishSearch();
    return dialog.findChild<QPlainTextEdit*>("mmHY")->toPlainText().section('\n', 1).trimmed();
  };
  const QString simplified = firstIdiom(box, QStringLiteral("发"));
  ASSERT_TRUE(simplified.startsWith(QStringLiteral("发"))) << simplified.toStdString();
  const int record = dictionary::TypedIdiomIndex(ShippedScripts()).RecordOf(simplified.toStdString());
  ChainDialog taiwan(ShippedScripts(), dictionary::Script::Taiwan);
  EXPECT_EQ(firstIdiom(taiwan, QStringLiteral("髮")),
            QString::fromStdString(ShippedScripts().Idiom(record, dictionary::Script::Taiwan)));
}

TEST_F(ChainDialogTest, CloseButtonAndEscapeCloseTheDialog) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc" : "关闭");
    box.show();
    secondsEdit->setFocus();
    if (escape) {
      QTest::keyClick(secondsEdit, Qt::Key_Escape);
    } else {
      closeButton->click();
    }
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
  }
}

TEST_F(ChainDialogTest, LongestChainIgnoresTimeAndCountAndSaysItIsProven) {
  EXPECT_EQ(longestBox->text(), QStringLiteral("最长接龙"));
  EXPECT_FALSE(longestBox->isChecked());
  longestBox->setChecked(true);
  EXPECT_FALSE(secondsEdit->isEnabled());
  EXPECT_FALSE(maxCountEdit->isEnabled());
  secondsEdit->setText("0");
  maxCountEdit->setText("1");
  chainButton->click();
  box.FinishSearch();
  const QString text = resultMemo->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("总共4136个\n  我"))) << text.left(20).toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n已证明最长")));
  longestBox->setChecked(false);
  EXPECT_TRUE(secondsEdit->isEnabled() && maxCountEdit->isEnabled());
}

// A search of 99 seconds, ended by 停止, by 关闭, or by the close a termination request makes: it
// ends at once (else this test would wait out the limit) and the memo shows the chain it found,
// at least the greedy path, which the search walks first.
TEST_F(ChainDialogTest, RunningSearchShowsProgressAndEndsAtOnceWhenStoppedOrClosed) {
  const struct {
    const char* name;
    void (*end)(ChainDialog& box);
    bool staysOpen;
  } ways[] = {
      {"停止", [](ChainDialog& box) { box.findChild<QPushButton*>("stopButton")->click(); }, true},
      {"关闭", [](ChainDialog& box) { box.findChild<QPushButton*>("BitBtn2")->click(); }, false},
      {"close", [](ChainDialog& box) { box.close(); }, false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    box.show();
    resultMemo->clear();
    secondsEdit->setText("99");
    chainButton->click();
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(resultMemo->isVisible());
    EXPECT_FALSE(chainButton->isEnabled() || startCharEdit->isEnabled() || longestBox->isEnabled());
    EXPECT_TRUE(closeButton->isEnabled());
    way.end(box);
    EXPECT_EQ(box.isVisible(), way.staysOpen);
    EXPECT_FALSE(progress->isVisibleTo(&box));
    EXPECT_TRUE(resultMemo->isVisibleTo(&box));
    EXPECT_TRUE(chainButton->isEnabled() && startCharEdit->isEnabled());
    const QString text = resultMemo->toPlainText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("总共"))) << text.toStdString();
    EXPECT_GE(text.mid(2, text.indexOf(QStringLiteral("个")) - 2).toInt(), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("个\n  我")));
  }
}

}  // namespace
}  // namespace jadeink::chain::dialog
