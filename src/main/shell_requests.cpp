// Carrying out the desktop requests and reporting the ones that fail.
#include "main/shell_requests.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace jadeink::main {

// QDesktopServices hands the address to xdg-open and reports success as soon as xdg-open has
// started, so a desktop without a browser or mail program failed unseen; xdg-open's own exit
// code says whether something took the address. Its messages still reach the terminal.
void OpenWithDesktop(const QUrl& url, std::function<void()> failed) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (tool.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) failed();
    return;
  }
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int exitCode, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || exitCode != 0) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     process->deleteLater();
                   });
  process->start(tool, {url.toString(QUrl::FullyEncoded)});
}

bool StartDetached(const QString& program) { return QProcess::startDetached(program, {}); }

void ShowNotice(const QString& title, const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), title, text);
}

}  // namespace jadeink::main
