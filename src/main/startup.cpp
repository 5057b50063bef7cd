// Start-up: the guarded application, the windows in their order, then the event loop.
#include "main/startup.h"

#include <exception>

#include "main/app_icon.h"
#include "main/guarded_application.h"
#include "main/version.h"
#include "records/store/termination_watcher.h"

namespace jadeink::main {

void SetUpApplication() {
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopFileName));
  QApplication::setWindowIcon(ApplicationIcon());
}

ProgramWindows CreateWindows(TA::Options options) {
  const UrlOpener opener = options.Opener;
  ProgramWindows windows;
  windows.A = std::make_unique<TA>(std::move(options));
  windows.hsBox = std::make_unique<records::dialog::ThsBox>(windows.A->Records());
  windows.AboutBox = std::make_unique<TAboutBox>(opener);
  windows.jlbox = std::make_unique<chain::dialog::Tjlbox>(windows.A->Game().Table);
  windows.A->AttachDialogs({windows.hsBox.get(), windows.AboutBox.get(), windows.jlbox.get()});
  return windows;
}

void EndOnTermination(records::store::TerminationWatcher& watcher, TA& window) {
  QObject::connect(&watcher, &records::store::TerminationWatcher::requested, &window,
                   [&window] { records::store::EndForTermination(window.Records(), window); });
}

// The failure that ends start-up exits with 1, not 0, so that a launcher or script sees it.
int RunWindowProgram(int& argc, char** argv) {
  GuardedApplication application(argc, argv);
  SetUpApplication();
  try {
    records::store::TerminationWatcher watcher;
    ProgramWindows windows = CreateWindows({});
    EndOnTermination(watcher, *windows.A);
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
