// Start-up: the guarded application, the windows in their order, then the event loop.
#include "main/startup.h"

#include <exception>

#include "main/app_icon.h"
#include "main/guarded_application.h"

namespace jadeink::main {

void SetUpApplication() {
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QApplication::setWindowIcon(ApplicationIcon());
}

ProgramWindows CreateWindows(TA::Options options) {
  ProgramWindows windows;
  windows.A = std::make_unique<TA>(std::move(options));
  return windows;
}

// The failure that ends start-up exits with 1, not 0, so that a launcher or script sees it.
int RunWindowProgram(int& argc, char** argv) {
  GuardedApplication application(argc, argv);
  SetUpApplication();
  try {
    ProgramWindows windows = CreateWindows({});
    windows.A->show();
    application.exec();
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
    return 1;
  } catch (...) {
    ShowErrorBox(QString());
    return 1;
  }
  return 0;
}

}  // namespace jadeink::main
