// The chain dialog on the offscreen platform: its edits, its keys and its result memo.
#include "chain/dialog/chain_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "assets/assets.h"

namespace jadeink::chain::dialog {
namespace {

const dictionary::IdiomTable& ShippedTable() {
  static const dictionary::IdiomTable table =
      std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(assets::FindAsset("cy_tab")));
  return table;
}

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

  Tjlbox box{ShippedTable()};
  QLineEdit* eLT = Control<QLineEdit>("eLT");
  QLineEdit* eSJ = Control<QLineEdit>("eSJ");
  QLineEdit* eNB = Control<QLineEdit>("eNB");
  QPlainTextEdit* mmHY = Control<QPlainTextEdit>("mmHY");
  QPushButton* BitBtn1 = Control<QPushButton>("BitBtn1");
  QPushButton* BitBtn2 = Control<QPushButton>("BitBtn2");
  QCheckBox* longestBox = Control<QCheckBox>("longestBox");
  QWidget* progress = Control<QWidget>("searchProgress");
};

TEST_F(ChainDialogTest, OpensWithTheLayoutsTextsAndTabOrder) {
  EXPECT_EQ(box.size(), QSize(303, 304));
  EXPECT_EQ(box.windowTitle(), QStringLiteral(" 成语接龙"));
  EXPECT_EQ(eLT->text(), QStringLiteral("我"));
  EXPECT_EQ(eSJ->text(), QStringLiteral("10"));
  EXPECT_EQ(eNB->text(), QStringLiteral("9999"));
  EXPECT_EQ(Control<QGroupBox>("GroupBox1")->title(), QStringLiteral("接龙设置"));
  EXPECT_EQ(eLT->geometry(), QRect(112, 18, 60, 19));
  EXPECT_EQ(mmHY->geometry(), QRect(12, 140, 277, 149));
  EXPECT_EQ(BitBtn1->text(), QStringLiteral("接龙"));
  EXPECT_TRUE(BitBtn1->isDefault());
  EXPECT_TRUE(mmHY->isReadOnly());
  EXPECT_TRUE(mmHY->toPlainText().isEmpty());
  EXPECT_EQ(eLT->nextInFocusChain(), eNB);
  EXPECT_EQ(eNB->nextInFocusChain(), eSJ);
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
      {eLT, "", "我们", "", "我"},  // a full edit takes nothing more
      {eLT, "", "a我", "", "a"},    // 我 would need a third byte
      {eLT, "", "😀ab", "", "ab"},   // GBK has no 😀
      {eSJ, "", "123", "", "12"},         {eNB, "", "12345", "", "1234"},
      {eNB, "", "", "12我们", "12我"},     // a paste is cut to what fits
      {eNB, "99", "", "我们", "我99", 0},  // and what fits ends at the cursor
      {eNB, "", "", "한我", "我"},         // nor Hangul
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
  eSJ->setText("0");
  for (QWidget* focus : std::initializer_list<QWidget*>{eLT, mmHY}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    mmHY->clear();
    QTest::keyClick(focus, Qt::Key_Return);
    box.FinishSearch();
    EXPECT_EQ(mmHY->toPlainText(), Greedy);
  }
}

TEST_F(ChainDialogTest, SearchReplacesTheMemoTextOnNavy) {
  eSJ->setText("0");
  BitBtn1->click();
  box.FinishSearch();
  eNB->setText("1");
  BitBtn1->click();
  box.FinishSearch();
  EXPECT_EQ(mmHY->toPlainText(), QStringLiteral("总共1个\n  我负子戴"));
  eLT->setText("a");
  BitBtn1->click();
  box.FinishSearch();
  EXPECT_EQ(mmHY->toPlainText(), QStringLiteral("总共0个\n "));
  // Navy behind the text, well away from the border and the scroll bar.
  box.show();
  const QImage memo = mmHY->grab().toImage();
  EXPECT_EQ(memo.pixelColor(100, 120), QColor(0, 0, 128));
}

TEST_F(ChainDialogTest, CloseButtonAndEscapeCloseTheDialog) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc" : "关闭");
    box.show();
    eSJ->setFocus();
    if (escape) {
      QTest::keyClick(eSJ, Qt::Key_Escape);
    } else {
      BitBtn2->click();
    }
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
  }
}

TEST_F(ChainDialogTest, LongestChainIgnoresTimeAndCountAndSaysItIsProven) {
  EXPECT_EQ(longestBox->text(), QStringLiteral("最长接龙"));
  EXPECT_FALSE(longestBox->isChecked());
  longestBox->setChecked(true);
  EXPECT_FALSE(eSJ->isEnabled());
  EXPECT_FALSE(eNB->isEnabled());
  eSJ->setText("0");
  eNB->setText("1");
  BitBtn1->click();
  box.FinishSearch();
  const QString text = mmHY->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("总共4060个\n  我"))) << text.left(20).toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n已证明最长")));
  longestBox->setChecked(false);
  EXPECT_TRUE(eSJ->isEnabled() && eNB->isEnabled());
}

// A search of 99 seconds, ended by 停止, by 关闭, or by the close a termination request makes: it
// ends at once (else this test would wait out the limit) and the memo shows the chain it found,
// at least the greedy path, which the search walks first.
TEST_F(ChainDialogTest, RunningSearchShowsProgressAndEndsAtOnceWhenStoppedOrClosed) {
  const struct {
    const char* name;
    void (*end)(Tjlbox& box);
    bool staysOpen;
  } ways[] = {
      {"停止", [](Tjlbox& box) { box.findChild<QPushButton*>("stopButton")->click(); }, true},
      {"关闭", [](Tjlbox& box) { box.findChild<QPushButton*>("BitBtn2")->click(); }, false},
      {"close", [](Tjlbox& box) { box.close(); }, false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    box.show();
    mmHY->clear();
    eSJ->setText("99");
    BitBtn1->click();
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(mmHY->isVisible());
    EXPECT_FALSE(BitBtn1->isEnabled() || eLT->isEnabled() || longestBox->isEnabled());
    EXPECT_TRUE(BitBtn2->isEnabled());
    way.end(box);
    EXPECT_EQ(box.isVisible(), way.staysOpen);
    EXPECT_FALSE(progress->isVisibleTo(&box));
    EXPECT_TRUE(mmHY->isVisibleTo(&box));
    EXPECT_TRUE(BitBtn1->isEnabled() && eLT->isEnabled());
    const QString text = mmHY->toPlainText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("总共"))) << text.toStdString();
    EXPECT_GE(text.mid(2, text.indexOf(QStringLiteral("个")) - 2).toInt(), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("个\n  我")));
  }
}

}  // namespace
}  // namespace jadeink::chain::dialog
