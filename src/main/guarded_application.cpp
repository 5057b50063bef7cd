// Catching errors at the event loop's edge, where the player is told and play continues.
#include "main/guarded_application.h"

#include <QMessageBox>
#include <exception>

namespace jadeink::main {

void ShowErrorBox(const QString& message) {
  QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}

GuardedApplication::GuardedApplication(int& argc, char** argv, ErrorReporter report)
    : QApplication(argc, argv), report_(std::move(report)) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    report_(QString::fromUtf8(error.what()));
  } catch (...) {
    report_(QString());
  }
  return true;
}

}  // namespace jadeink::main
