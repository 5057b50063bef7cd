// An error thrown by an event handler is shown, and the event loop carries on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <stdexcept>

#include "test_application.h"

namespace jadeink::main {
namespace {

TEST(GuardedApplication, ShowsAnErrorFromAHandlerAndKeepsTheLoopRunning) {
  testing::EnsureApplication();
  testing::ReportedErrors().clear();
  bool laterEventHandled = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("the board fell over"); });
  QTimer::singleShot(0, [] { throw 42; });
  QTimer::singleShot(20, [&] {
    laterEventHandled = true;
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_TRUE(laterEventHandled);
  EXPECT_EQ(testing::ReportedErrors(), QStringList({"the board fell over", ""}));
}

}  // namespace
}  // namespace jadeink::main
