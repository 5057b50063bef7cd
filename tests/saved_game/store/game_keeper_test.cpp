// game.json on disk: the game comes back as it was saved, a file that cannot serve is moved aside
// and never lost, and a failing save leaves the last good game; each problem is told once.
#include "saved_game/store/game_keeper.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>

#include "engine/operations.h"
#include "file_bytes.h"
#include "support/shipped_table.h"

namespace jadeink::saved_game::store {
namespace {

using jadeink::testing::ShippedTable;

using jadeink::testing::ReadFileBytes;
using jadeink::testing::WriteFileBytes;

engine::GameState Dealt(std::uint64_t seed) {
  engine::GameHooks hooks;
  engine::Game game{ShippedTable(), hooks, {}};
  engine::NewGame(game, seed);
  return game.State;
}

class GameKeeperTest : public ::testing::Test {
 protected:
  GameKeeper Keeper() {
    return GameKeeper(
        folder_, ShippedTable(), [this](const QString& notice) { notices_ << notice; },
        [] { return QDate(2026, 12, 13); });
  }
  QString Path(const QString& name) const { return QDir(folder_).filePath(name); }
  QStringList Files() const {
    return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir temp_;
  QString folder_ = temp_.filePath("data/jadeink");
  QStringList notices_;
};

TEST_F(GameKeeperTest, TheLastGameSavedComesBack) {
  EXPECT_FALSE(Keeper().Resume());
  EXPECT_FALSE(QFileInfo::exists(folder_)) << "nothing is made before a save";

  GameKeeper first = Keeper();
  GameKeeper second = Keeper();  // another game running at once
  ASSERT_TRUE(first.Save(Dealt(1)));
  const engine::GameState last = Dealt(2);
  ASSERT_TRUE(second.Save(last));

  const std::optional<engine::GameState> resumed = Keeper().Resume();
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->Board.Chars, last.Board.Chars);
  EXPECT_EQ(resumed->TargetList, last.TargetList);
  EXPECT_EQ(Files(), QStringList{"game.json"});
  EXPECT_TRUE(notices_.isEmpty()) << notices_.join('\n').toStdString();
}

TEST_F(GameKeeperTest, AFileThatCannotServeIsMovedAsideUnderAFreeDatedName) {
  const QByteArray broken[] = {"", "{\"Format\": 1, \"Bo", "{\"Format\": 2}"};
  for (const QByteArray& bytes : broken) {
    SCOPED_TRACE(bytes.toStdString());
    WriteFileBytes(Path("game.json"), bytes);
    notices_.clear();
    GameKeeper keeper = Keeper();
    EXPECT_FALSE(keeper.Resume());
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_TRUE(notices_[0].contains(Path("game.json"))) << notices_[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("game.json")));
    ASSERT_TRUE(keeper.Save(Dealt(3)));  // the new game
  }
  EXPECT_EQ(ReadFileBytes(Path("game.json.broken-2026-12-13")), "");
  EXPECT_EQ(ReadFileBytes(Path("game.json.broken-2026-12-13-2")), broken[1]);
  EXPECT_EQ(ReadFileBytes(Path("game.json.broken-2026-12-13-3")), broken[2]);
  EXPECT_EQ(notices_.size(), 1);
}

// A game.json that cannot even be read (here a folder) is neither moved nor written over.
TEST_F(GameKeeperTest, AFileThatCannotBeReadIsLeftAloneAndNotSavedOver) {
  QDir().mkpath(Path("game.json/inside"));
  GameKeeper keeper = Keeper();
  EXPECT_FALSE(keeper.Resume());
  EXPECT_FALSE(keeper.Save(Dealt(4)));
  EXPECT_FALSE(keeper.Save(Dealt(5)));
  EXPECT_TRUE(QFileInfo(Path("game.json/inside")).isDir());
  EXPECT_EQ(notices_.size(), 1);
}

// A full disk, as a file size limit on this process: the last good game stays, byte for byte,
// no temporary file is left, and the failure is told once until a save succeeds again, which is
// told too.
TEST_F(GameKeeperTest, AFailingSaveKeepsTheLastGoodGameAndIsToldOnce) {
  GameKeeper keeper = Keeper();
  ASSERT_TRUE(keeper.Save(Dealt(6)));
  const QByteArray good = ReadFileBytes(Path("game.json"));
  auto saveOnFullDisk = [&](std::uint64_t seed) {
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit none{0, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    const bool saved = keeper.Save(Dealt(seed));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    return saved;
  };
  EXPECT_FALSE(saveOnFullDisk(7));
  EXPECT_FALSE(saveOnFullDisk(8));
  EXPECT_EQ(ReadFileBytes(Path("game.json")), good);
  EXPECT_EQ(Files(), QStringList{"game.json"});
  EXPECT_EQ(notices_.size(), 1);

  EXPECT_TRUE(keeper.Save(Dealt(9)));
  ASSERT_EQ(notices_.size(), 2);
  EXPECT_TRUE(notices_[1].startsWith("棋局又能保存了")) << notices_[1].toStdString();
  EXPECT_TRUE(keeper.Save(Dealt(10)));
  EXPECT_FALSE(saveOnFullDisk(11));
  EXPECT_EQ(notices_.size(), 3);
}

TEST_F(GameKeeperTest, AFolderThatCannotBeMadeFailsTheSave) {
  WriteFileBytes(temp_.filePath("data"), "a file where the folder should be");
  EXPECT_FALSE(Keeper().Save(Dealt(11)));
  EXPECT_EQ(notices_.size(), 1);
}

}  // namespace
}  // namespace jadeink::saved_game::store
