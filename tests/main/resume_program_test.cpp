// The game kept by the program running as a process: killed after a turn, it comes back with that
// turn's board.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <string>

#include "assets/builtin_table.h"
#include "main/board_line.h"
#include "saved_game/store/game_keeper.h"
#include "user_folders.h"

namespace jadeink::main {
namespace {

// The next "board ..." line the program prints; empty when none comes.
std::string NextBoard(QProcess& play) {
  while (play.canReadLine() || play.waitForReadyRead(60000)) {
    while (play.canReadLine()) {
      const std::string line = QString::fromUtf8(play.readLine()).trimmed().toStdString();
      if (line.starts_with("board")) return line;
    }
  }
  return {};
}

void StartPlay(QProcess& play, const QTemporaryDir& temp) {
  play.setProcessEnvironment(testing::UserFolders(temp));
  play.start(JADEINK_SCRIPTED_PLAY, {temp.filePath("program"), "--keep-game"});
}

TEST(ResumeProgram, AKillAfterATurnComesBackWithThatTurnsBoard) {
  QTemporaryDir temp;
  QDir().mkpath(temp.filePath("program"));
  QProcess play;
  StartPlay(play, temp);
  std::string board = NextBoard(play);
  for (int turn = 0; turn < 4; ++turn) {
    play.write("\n");
    board = NextBoard(play);
  }
  play.kill();  // SIGKILL, right after the turn
  play.waitForFinished();
  ASSERT_EQ(play.exitStatus(), QProcess::CrashExit);
  ASSERT_FALSE(board.empty()) << play.readAllStandardError().toStdString();

  std::ostringstream errors;
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(errors);
  ASSERT_TRUE(table) << errors.str();
  saved_game::store::GameKeeper kept(temp.filePath("share/jadeink"), *table, {});
  const std::optional<engine::GameState> saved = kept.Resume();
  ASSERT_TRUE(saved);
  EXPECT_EQ(testing::BoardLine(saved->Board), board);

  QProcess again;
  StartPlay(again, temp);
  EXPECT_EQ(NextBoard(again), board);
  again.closeWriteChannel();
  ASSERT_TRUE(again.waitForFinished(60000));
  EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace jadeink::main
