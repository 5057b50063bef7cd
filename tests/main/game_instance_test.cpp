// One game per user: a second start asks the running game to show its window and ends, in one
// process and with the real program in two; the command line's commands run beside a game.
#include "main/game_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <future>
#include <vector>

#include "main/startup.h"
#include "test_application.h"
#include "user_folders.h"

namespace jadeink::main {
namespace {

using Outcome = GameInstance::Outcome;

// Runs `work` on a thread of its own, as it waits for the running game's answer while this thread's
// loop lets the running game give it.
template <typename Work>
auto OnItsOwnThread(Work work) {
  auto result = std::async(std::launch::async, std::move(work));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));
  return result.get();
}

// A later start in `folder`.
Outcome LaterStart(const QString& folder) {
  return OnItsOwnThread([folder] {
    GameInstance later(folder);
    return later.Claim();
  });
}

// What the running game in `folder` answers a peer that writes `pieces` with a pause after each.
QByteArray AnswerToPieces(const QString& folder, const std::vector<QByteArray>& pieces) {
  return OnItsOwnThread([folder, pieces] {
    QLocalSocket socket;
    socket.connectToServer(QDir(folder).filePath("jadeink.socket"));
    if (!socket.waitForConnected(5000)) return QByteArray("not connected");
    for (const QByteArray& piece : pieces) {
      socket.write(piece);
      socket.waitForBytesWritten(5000);
      QThread::msleep(200);
    }
    socket.waitForReadyRead(2000);
    return socket.readAll();
  });
}

TEST(GameInstance, ALaterStartIsToldWhetherTheRunningGameShowedItsWindowAndTheLockIsFreedAtItsEnd) {
  testing::EnsureApplication();
  QTemporaryDir folder;
  {
    GameInstance running(folder.path());
    ASSERT_EQ(running.Claim(), Outcome::First);
    EXPECT_EQ(LaterStart(folder.path()), Outcome::NotReachable);  // no window yet
    int asked = 0;
    bool shows = true;
    running.AnswerWith([&] {
      ++asked;
      return shows;
    });
    EXPECT_EQ(LaterStart(folder.path()), Outcome::AskedToShow);
    shows = false;
    EXPECT_EQ(LaterStart(folder.path()), Outcome::NotReachable);
    EXPECT_EQ(asked, 2);
  }
  GameInstance next(folder.path());
  EXPECT_EQ(next.Claim(), Outcome::First);

  // Where no lock can be made (here a file stands where the folder should be), the game runs.
  QFile blocker(folder.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  GameInstance unguarded(folder.filePath("blocked"));
  EXPECT_EQ(unguarded.Claim(), Outcome::First);
}

// One write of a later start may arrive in several reads; a peer that sends much else is dropped.
TEST(GameInstance, ARequestThatArrivesInPiecesIsAnsweredButEndlessNoiseIsNot) {
  testing::EnsureApplication();
  QTemporaryDir folder;
  GameInstance running(folder.path());
  ASSERT_EQ(running.Claim(), Outcome::First);
  int asked = 0;
  running.AnswerWith([&] { return ++asked > 0; });
  EXPECT_EQ(AnswerToPieces(folder.path(), {"sh", "ow\n"}), "shown\n");
  EXPECT_EQ(AnswerToPieces(folder.path(), {QByteArray(1000, 'x'), "show\n"}), "");
  EXPECT_EQ(AnswerToPieces(folder.path(), {QByteArray(100, 'x'), QByteArray(100, 'y'), "show\n"}), "shown\n");
  EXPECT_EQ(asked, 2);
}

// A termination closes the window and asks only once: a request that came meanwhile must not open
// it again, or the program would never end.
TEST(GameInstance, TheWindowComesBackFromMinimizedButAClosedOneStaysClosed) {
  testing::EnsureApplication();
  QTemporaryDir folder;
  GameInstance running(folder.path());
  ASSERT_EQ(running.Claim(), Outcome::First);
  QWidget window;
  ShowOnRequest(running, window);
  window.showMinimized();
  EXPECT_EQ(LaterStart(folder.path()), Outcome::AskedToShow);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);

  window.close();
  EXPECT_EQ(LaterStart(folder.path()), Outcome::NotReachable);
  QTest::qWait(100);
  EXPECT_FALSE(window.isVisible());
}

TEST(GameInstance, ASecondProgramLeavesTheGameToTheFirstButCommandsRunBesideIt) {
  QTemporaryDir temp;
  // A program folder of its own, which takes the game's high scores.
  const QString program = temp.filePath("program/jadeink");
  QDir().mkpath(temp.filePath("program"));
  if (::link(JADEINK_EXECUTABLE, QFile::encodeName(program).constData()) != 0) {
    ASSERT_TRUE(QFile::copy(JADEINK_EXECUTABLE, program));
  }
  const QProcessEnvironment environment = testing::UserFolders(temp);
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted(30000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(temp.filePath("run/jadeink.socket")); }, 30000))
      << first.readAllStandardError().toStdString();

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains("already running"));

  // --notebook reads the notebook the running game holds open.
  for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"--notebook"}}) {
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(program, arguments);
    ASSERT_TRUE(command.waitForFinished(30000));
    EXPECT_EQ(command.exitCode(), 0) << arguments.join(' ').toStdString();
    EXPECT_FALSE(command.readAllStandardError().contains("already running"));
  }

  EXPECT_EQ(first.state(), QProcess::Running);
  first.terminate();  // as a logout ends it
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace jadeink::main
