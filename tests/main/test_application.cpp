// A guarded application whose error reporter records instead of opening a box.
#include "test_application.h"

#include "main/guarded_application.h"

namespace jadeink::main::testing {

QStringList& ReportedErrors() {
  static QStringList errors;
  return errors;
}

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "main_tests";
  static char* argv[] = {name, nullptr};
  static GuardedApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* made =
        new GuardedApplication(argc, argv, [](const QString& message) { ReportedErrors().append(message); });
    made->setQuitOnLastWindowClosed(false);
    return made;
  }();
  (void)application;
}

}  // namespace jadeink::main::testing
