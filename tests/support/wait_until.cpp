// Waiting in tests for a condition, never for a length of time.
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace jadeink::testing {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Events from other threads arrive while this one sleeps; a millisecond keeps the wait short
    // without spinning a core another test needs.
    QThread::msleep(1);
  }
  return true;
}

}  // namespace jadeink::testing
