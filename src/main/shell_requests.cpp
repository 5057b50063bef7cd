// Carrying out the desktop requests and reporting the ones that fail.
#include "main/shell_requests.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace jadeink::main {

namespace {

// What Qt's own opener tries on this desktop after xdg-open: the desktops' openers and the browsers
// it knows, and the desktop portal of a sandbox. Where none is there, asking it only prints
// "Unable to detect a launcher" on standard error.
bool QtCanOpen() {
  if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP")) return true;
  for (const char* launcher :
       {"kde-open5", "kfmclient", "gnome-open", "google-chrome", "firefox", "mozilla", "opera"})
    if (!QStandardPaths::findExecutable(QString::fromLatin1(launcher)).isEmpty()) return true;
  return false;
}

// Until the application ends: then the opener's end is no longer reported (nothing is left to
// show a page in), and it is ended quietly rather than by the destruction of its object.
void StopListeningAtQuit(QProcess* process) {
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
    process->disconnect();
    process->kill();
    process->waitForFinished(1000);
  });
}

}  // namespace

// QDesktopServices hands the address to xdg-open and reports success as soon as xdg-open has
// started, so a desktop without a browser or mail program failed unseen; xdg-open's own exit
// code says whether something took the address. Its messages still reach the terminal.
void OpenWithDesktop(const QUrl& url, std::function<void()> failed) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (tool.isEmpty()) {
    if (!QtCanOpen() || !QDesktopServices::openUrl(url)) failed();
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
  StopListeningAtQuit(process);
  process->start(tool, {url.toString(QUrl::FullyEncoded)});
}

bool StartDetached(const QString& program) { return QProcess::startDetached(program, {}); }

void ShowNotice(const QString& title, const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), title, text);
}

}  // namespace jadeink::main
