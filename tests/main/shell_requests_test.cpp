// Handing an address to the desktop: xdg-open's failure reaches the caller.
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

}  // namespace
}  // namespace jadeink::main
