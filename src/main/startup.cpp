// Start-up: the guarded application, the main window, then the event loop.
#include "main/startup.h"

#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "language/translations.h"
#include "main/app_icon.h"
#include "main/game_instance.h"
#include "main/guarded_application.h"
#include "main/termination_watcher.h"
#include "main/version.h"
#include "saved_game/store/game_keeper.h"
#include "texts/translate.h"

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

// A window once closed stays closed: shown again, it would keep the program running, since the
// program ends when its last window closes, and a termination that closed it asks only once. The
// window may be gone before the lock is, while a failed save is shown.
void ShowOnRequest(GameInstance& instance, QWidget& window) {
  instance.AnswerWith([shown = QPointer<QWidget>(&window)] {
    if (!shown || !shown->isVisible()) return false;
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->raise();
    shown->activateWindow();
    return true;
  });
}

namespace {

// A later start ends here, the running game's window brought to the front: 0 when it was asked,
// 1 when it did not show it.
std::optional<int> LeaveToRunningGame(GameInstance::Outcome outcome) {
  if (outcome == GameInstance::Outcome::First) return std::nullopt;
  if (outcome == GameInstance::Outcome::AskedToShow) {
    std::cerr << "jadeink: "
              << texts::Translate("StartUp",
                                  "the game is already running; its window is brought to the front")
              << std::endl;
    return 0;
  }
  std::cerr << "jadeink: "
            << texts::Translate(
                   "StartUp",
                   "the game is already running but does not answer; end it, then start the game "
                   "again")
            << std::endl;
  return 1;
}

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
  GameInstance instance;
  if (const std::optional<int> status = LeaveToRunningGame(instance.Claim())) return *status;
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
    ShowOnRequest(instance, window);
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
