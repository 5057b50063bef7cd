// Start-up: the guarded application, the main window, then the event loop.
#include "main/startup.h"

#include <QLocale>
#include <QMessageBox>
#include <exception>
#include <optional>
#include <string>

#include "language/translations.h"
#include "main/app_icon.h"
#include "main/guarded_application.h"
#include "main/termination_watcher.h"
#include "main/version.h"
#include "saved_game/store/game_keeper.h"

namespace jadeink::main {

void SetUpApplication() {
  language::InstallTranslations(*QCoreApplication::instance(), QLocale::system().uiLanguages());
  QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("MainWindow", "翰墨方阵"));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopFileName));
  QApplication::setWindowIcon(ApplicationIcon());
}

void EndOnTermination(TerminationWatcher& watcher, MainWindow& window) {
  QObject::connect(&watcher, &TerminationWatcher::Requested, &window, [&window] {
    window.BeginTermination();
    EndForTermination(window);
  });
}

namespace {

void ShowSaveFailure(const std::string& report) {
  QMessageBox::warning(nullptr, QApplication::applicationDisplayName(),
                       QCoreApplication::translate("SaveFailure", "英雄榜或选项未能保存。\n\n") +
                           QString::fromStdString(report));
}

}  // namespace

// The failure that ends start-up exits with 1, not 0, so that a launcher or script sees it, and
// so does a save that failed. The failed save is shown only once the records have been written
// (as far as they could be) and the watcher is gone, so that the message holds nothing back
// and a logout's signal ends the program at once; a program ended by a termination shows nothing.
int RunWindowProgram(int& argc, char** argv) {
  GuardedApplication application(argc, argv);
  SetUpApplication();
  std::optional<std::string> saveFailure;
  bool terminated = false;
  try {
    TerminationWatcher watcher;
    MainWindow::Options options;
    options.SaveFailed = [&saveFailure](const std::string& report) { saveFailure = report; };
    // Only the window the player starts keeps the game between runs.
    options.GameFolder = saved_game::store::DefaultGameFolder();
    MainWindow window(std::move(options));
    EndOnTermination(watcher, window);
    window.show();
    application.exec();
    terminated = window.Terminating();
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
    return 1;
  } catch (...) {
    ShowErrorBox(QString());
    return 1;
  }
  if (!saveFailure) return 0;
  if (!terminated) ShowSaveFailure(*saveFailure);
  return 1;
}

}  // namespace jadeink::main
