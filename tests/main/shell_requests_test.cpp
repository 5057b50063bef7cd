// Handing an address to the desktop: xdg-open's failure reaches the caller, a desktop without an
// opener is not asked, and a game that quits while the opener runs ends cleanly.
#include "main/shell_requests.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "file_bytes.h"
#include "support/wait_until.h"
#include "test_application.h"

namespace jadeink::main {
namespace {

// xdg-open stands for the desktop: it exits 3 where no tool opens the address (no browser, no
// mail program) and 0 where one took it.
TEST(OpenWithDesktop, ReportsWhenXdgOpenFindsNothingToOpenWith) {
  testing::EnsureApplication();
  QTemporaryDir tools;
  const QString tool = tools.filePath("xdg-open");
  const QByteArray previousPath = qgetenv("PATH");
  qputenv("PATH", tools.path().toLocal8Bit());
  for (const auto& [exitCode, fails] : {std::pair{3, true}, {0, false}}) {
    SCOPED_TRACE(exitCode);
    jadeink::testing::WriteFileBytes(tool,
                                     QByteArray("#!/bin/sh\nexit ") + QByteArray::number(exitCode) + "\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
    bool failed = false;
    OpenWithDesktop(QUrl("https://studio.test/"), [&] { failed = true; });
    // The tool's process object goes once the tool has ended and its end has been reported.
    const auto ended = [] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); };
    EXPECT_TRUE(jadeink::testing::WaitUntil(ended));
    EXPECT_EQ(failed, fails);
  }
  qputenv("PATH", previousPath);
}

// Without xdg-open or any other opener Qt knows, the desktop is not asked (which would only print
// "Unable to detect a launcher" on standard error): the failure is told at once.
TEST(OpenWithDesktop, ADesktopWithoutAnOpenerIsNotAsked) {
  testing::EnsureApplication();
  QTemporaryDir empty;
  const QByteArray previousPath = qgetenv("PATH");
  qputenv("PATH", empty.path().toLocal8Bit());
  static QStringList messages;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); });
  bool failed = false;
  OpenWithDesktop(QUrl::fromLocalFile(empty.filePath("help.htm")), [&] { failed = true; });
  qInstallMessageHandler(previous);
  qputenv("PATH", previousPath);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The opener of a desktop without a session opener waits for the browser it started; a game that
// quits meanwhile still ends with status 0 and without a word from its process objects.
TEST(OpenWithDesktop, QuittingWhileTheOpenerRunsEndsCleanly) {
  QTemporaryDir folder;
  jadeink::testing::WriteFileBytes(folder.filePath("help.htm"), "<p>help</p>");
  const QString tool = folder.filePath("xdg-open");
  jadeink::testing::WriteFileBytes(tool, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\nexec sleep 30\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", folder.path() + ":/usr/bin:/bin");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  game.setProcessEnvironment(environment);
  game.start(JADEINK_HELP_QUIT, {folder.path()});
  ASSERT_TRUE(game.waitForFinished(20000));
  const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
  EXPECT_TRUE(QFile::exists(folder.filePath("started")));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains("QProcess")) << errors.toStdString();
}

}  // namespace
}  // namespace jadeink::main
