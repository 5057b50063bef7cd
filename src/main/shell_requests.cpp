// Carrying out the desktop requests; their results are never examined.
#include "main/shell_requests.h"

#include <QDesktopServices>
#include <QProcess>

namespace jadeink::main {

void OpenWithDesktop(const QUrl& url) { QDesktopServices::openUrl(url); }

void StartDetached(const QString& program) { QProcess::startDetached(program, {}); }

}  // namespace jadeink::main
