// The application object that shows an error escaping an event handler and lets the loop go on.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace jadeink::main {

// Shows an error's message to the player; the default is a modal error box.
using ErrorReporter = std::function<void(const QString& message)>;

void ShowErrorBox(const QString& message);

// An exception thrown while an event is delivered is caught here and reported; the event counts
// as handled and the loop goes on. A non-standard exception is reported with an empty message.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv, ErrorReporter report = ShowErrorBox);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  ErrorReporter report_;
};

}  // namespace jadeink::main
