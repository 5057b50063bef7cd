// The dialogs' common look: the desktop's title without the caption's margin, and a plain focus mark.
#include "widgets/skinned_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "widgets/dialog_button_style.h"

namespace jadeink::widgets {
namespace {

TEST(SkinnedDialog, TheDesktopsTitleHasNoLeadingSpace) {
  const SkinnedDialog dialog(" 复习", QSize(200, 120), {" 复习", QFont(), Qt::white});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("复习"));
}

// The button with the keyboard's focus wears a black edge, as plain as the board's cursor; the
// others keep their dark blue one.
TEST(DialogButtonStyle, TheFocusedButtonHasABlackEdge) {
  QWidget window;
  window.resize(200, 100);
  auto* first = new QPushButton("一", &window);
  auto* second = new QPushButton("二", &window);
  for (QPushButton* button : {first, second}) button->setStyleSheet(DialogButtonStyle);
  first->setGeometry(10, 10, 75, 25);
  second->setGeometry(100, 10, 75, 25);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  ASSERT_TRUE(first->hasFocus());
  const auto edge = [](QPushButton* button) {
    const QImage image = button->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
  };
  EXPECT_EQ(edge(first), QColor(Qt::black));
  EXPECT_EQ(edge(second), QColor("#003C74"));
}

}  // namespace
}  // namespace jadeink::widgets
