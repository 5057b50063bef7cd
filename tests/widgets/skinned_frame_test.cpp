// The skinned frame as a dialog wears it: placement, buttons, optional menu bar, dragging.
#include "widgets/skinned_frame.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace jadeink::widgets {
namespace {

// Builds a mouse event at a point local to the widget, with its screen position mapped from the
// widget, and hands it straight to the widget. A move names no triggering button, while a press or
// release names the left one. `buttons` gives the buttons held once the event has happened.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  const QPoint global = widget.mapToGlobal(local);
  QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(SkinnedFrame, CoversTheWindowAndFollowsItsSize) {
  QWidget dialog;
  dialog.resize(314, 195);
  auto* frame = new SkinnedFrame(&dialog, {" 关于", QFont(), Qt::white});
  // The frame leaves one column free at each side and one row at the bottom: a 314 by 195 dialog
  // gives a frame 312 wide from x = 1 and 194 high from y = 0.
  EXPECT_EQ(frame->geometry(), QRect(1, 0, 312, 194));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(frame->menuBar(), nullptr);
  EXPECT_EQ(frame->findChild<QAbstractButton*>("minimiseButton"), nullptr);
  EXPECT_EQ(frame->ContentTop(), 1 + SkinnedFrame::TitleBarHeight);
  // A hidden widget's resize reaches its filters only when it is shown.
  dialog.show();
  dialog.resize(279, 251);
  // The same insets after the resize: 279 by 251 gives 277 by 250.
  EXPECT_EQ(frame->geometry(), QRect(1, 0, 277, 250));

  QWidget window;
  window.resize(500, 409);
  auto* framed = new SkinnedFrame(&window, {" 翰墨方阵", QFont(), Qt::red, true, true});
  ASSERT_NE(framed->menuBar(), nullptr);
  EXPECT_EQ(framed->menuBar()->geometry(), QRect(1, 1 + SkinnedFrame::TitleBarHeight, 496, 24));
  // With a menu bar, the content starts a further 24 rows down, below the bar.
  EXPECT_EQ(framed->ContentTop(), 1 + SkinnedFrame::TitleBarHeight + 24);
}

TEST(SkinnedFrame, ButtonsCloseAndMinimiseAndTheTitleBarDragsTheWindow) {
  QWidget window;
  window.resize(300, 200);
  auto* frame = new SkinnedFrame(&window, {"caption", QFont(), Qt::red, true, false});
  window.move(100, 100);
  window.show();

  // The press at (80, 10) lies in the title bar. The move to (110, 30) shifts the window by (30,
  // 20), so the window goes from (100, 100) to (130, 120).
  SendMouse(*frame, QEvent::MouseButtonPress, {80, 10}, Qt::LeftButton);
  SendMouse(*frame, QEvent::MouseMove, {110, 30}, Qt::LeftButton);
  SendMouse(*frame, QEvent::MouseButtonRelease, {110, 30}, Qt::NoButton);
  EXPECT_EQ(window.pos(), QPoint(130, 120));
  // Below the title bar a drag moves nothing.
  SendMouse(*frame, QEvent::MouseButtonPress, {80, 100}, Qt::LeftButton);
  SendMouse(*frame, QEvent::MouseMove, {120, 140}, Qt::LeftButton);
  EXPECT_EQ(window.pos(), QPoint(130, 120));

  QTest::mouseClick(frame->findChild<QAbstractButton*>("minimiseButton"), Qt::LeftButton);
  EXPECT_TRUE(window.isMinimized());
  // The window is shown again first, so that the close click starts from a visible window.
  window.showNormal();
  QTest::mouseClick(frame->findChild<QAbstractButton*>("closeButton"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace jadeink::widgets
