// The self-pipe that carries termination signals into the event loop.
#include "main/termination_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>

namespace jadeink::main {
namespace {

// The handlers are set for these three in this order, and previous_ keeps each one's former action
// at the same index, so this order decides which saved action goes back to which signal.
constexpr std::array<int, 3> WatchedSignals{SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler, which may touch nothing but this.
volatile std::sig_atomic_t signalPipe = -1;

// Only async-signal-safe work happens here: one byte goes into the pipe, and errno is put back so
// the interrupted code never sees it changed. On a full pipe the non-blocking write fails and the
// byte is lost, but the bytes already waiting still wake the loop.
void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signalNumber);
  [[maybe_unused]] const auto written = write(signalPipe, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {
  // O_NONBLOCK keeps the handler from blocking and ends the drain loop below once the pipe is
  // empty. If pipe2 fails, no handler is installed and only the session's end is watched.
  if (pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
    signalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      // Every waiting byte is read, so several signals become one Request and old bytes do not
      // fire the notifier again.
      while (read(pipe_[0], bytes, sizeof bytes) > 0) {
      }
      Request();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
      sigaction(WatchedSignals[i], &action, &previous_[i]);
    signalsInstalled_ = true;
  }
  // commitDataRequest exists only on a QGuiApplication; under a plain core application the cast
  // gives null and only signals are watched.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &TerminationWatcher::Request);
  }
}

TerminationWatcher::~TerminationWatcher() {
  // The handlers go before the descriptor is reset and the pipe closed, so no handler writes to a
  // closed end.
  RestoreSignals();
  signalPipe = -1;
  for (int end : pipe_) {
    if (end >= 0) close(end);
  }
}

void TerminationWatcher::Request() {
  // This runs before the once-only check, so every request, not just the first, leaves the default
  // actions in place.
  RestoreSignals();
  if (requested_) return;
  requested_ = true;
  emit Requested();
}

void TerminationWatcher::RestoreSignals() {
  if (!signalsInstalled_) return;
  for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
    sigaction(WatchedSignals[i], &previous_[i], nullptr);
  signalsInstalled_ = false;
}

void EndForTermination(QWidget& mainWindow) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != &mainWindow && widget->isModal() && widget->isVisible()) widget->close();
  }
  // The zero-delay timer defers the close until the event loop runs again, after the closed
  // dialogs' nested loops have returned; with the window as context, the call is dropped if the
  // window is gone first.
  QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
}

}  // namespace jadeink::main
