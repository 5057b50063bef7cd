// The engine's clearings reach the notebook: by a line and by a bonus, with times and levels; and
// what keeps the notebook from recording, told once, and its end.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "engine/operations.h"
#include "engine/test_fixtures.h"
#include "engine/turn_steps.h"
#include "file_bytes.h"
#include "keeper_at_noon.h"
#include "notebook/store/notebook_keeper.h"

namespace jadeink::notebook::store {
namespace {

using jadeink::testing::DrawBoard;
using jadeink::testing::Entry;
using jadeink::testing::FixtureTable;

// What the window's hooks do: each cleared record goes to the notebook at the game's level.
class NotebookHooks : public engine::GameHooks {
 public:
  explicit NotebookHooks(NotebookKeeper& keeper) : keeper_(keeper) {}
  void IdiomCleared(int record) override { keeper_.Cleared(game->Table, record, game->State.Level); }
  engine::Game* game = nullptr;

 private:
  NotebookKeeper& keeper_;
};

TEST(NotebookRecording, LineAndBonusClearingsAreCountedWithTheirTimesAndBestLevel) {
  const FixtureTable table({{"一心一意", "yī xīn yī yì", "心思专一"},
                            {"安邦定国", "ān bāng dìng guó", "使国家安定巩固"},
                            {"定国安邦", "dìng guó ān bāng", "治理和保卫国家"},
                            {"画龙点睛", "huà lóng diǎn jīng", "比喻关键处点明要旨"}});
  QTemporaryDir folder;
  std::int64_t now = 0;
  NotebookKeeper keeper(folder.path(), [&now] { return now; }, {});
  ASSERT_TRUE(keeper.Recording());
  NotebookHooks hooks(keeper);
  engine::Game game{table.Table(), hooks, {}};
  hooks.game = &game;
  engine::TurnRecord turn;

  now = 1'000;
  game.State.Level = 2;
  game.State.Board = DrawBoard({{4, "..安邦定国"}});
  ASSERT_EQ(engine::ClearIdioms(game, turn), 4);

  // The same four characters in the other order find the first record of the key again.
  now = 2'000;
  game.State.Level = 3;
  game.State.Board = DrawBoard({{0, "定国安邦"}});
  ASSERT_EQ(engine::ClearIdioms(game, turn), 4);

  now = 3'000;
  game.State.Level = 1;
  game.State.BonusCount = 1;
  game.State.TargetList = {Entry(table.Table(), "画龙点睛", 2)};
  engine::UseBonus(game, 0);

  const std::vector<NotebookEntry> entries = keeper.Entries();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].Idiom, "画龙点睛");
  EXPECT_EQ(entries[0].Pinyin, "huà lóng diǎn jīng");
  EXPECT_EQ(entries[0].Explanation, "比喻关键处点明要旨");
  EXPECT_EQ(
      (std::tuple{entries[0].Times, entries[0].FirstCleared, entries[0].LastCleared, entries[0].BestLevel}),
      (std::tuple{1, 3'000, 3'000, 1}));
  EXPECT_EQ(entries[1].Idiom, "安邦定国");
  EXPECT_EQ(
      (std::tuple{entries[1].Times, entries[1].FirstCleared, entries[1].LastCleared, entries[1].BestLevel}),
      (std::tuple{2, 1'000, 2'000, 3}));
}

// A folder that cannot be made, then a full disk (a file size limit on this process): each told
// once while play goes on, each clearing tried again, and the notebook's return told.
TEST(NotebookRecording, WhatKeepsTheNotebookFromRecordingIsToldOnceAndSoIsItsEnd) {
  const FixtureTable table(
      {{"一心一意", "yī xīn yī yì", "心思专一"}, {"安邦定国", "ān bāng dìng guó", "使国家安定巩固"}});
  QTemporaryDir temp;
  const QString folder = temp.filePath("jadeink");
  jadeink::testing::WriteFileBytes(folder, "a file where the folder should be");
  jadeink::testing::Keeper keeper(folder);
  ASSERT_EQ(keeper.notices.size(), 1);
  keeper.keeper.Cleared(table.Table(), 0, 1);
  EXPECT_EQ(keeper.notices.size(), 1);

  ASSERT_TRUE(QFile::remove(folder));
  keeper.keeper.Cleared(table.Table(), 0, 1);
  ASSERT_EQ(keeper.notices.size(), 2);
  EXPECT_EQ(keeper.notices[1], "成语本又能使用了，从这个成语起记录。");

  const auto clearOnFullDisk = [&](int record) {
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit none{0, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    keeper.keeper.Cleared(table.Table(), record, 2);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
  };
  clearOnFullDisk(1);
  clearOnFullDisk(1);
  ASSERT_EQ(keeper.notices.size(), 3);
  EXPECT_TRUE(keeper.notices[2].startsWith("成语本：无法记录成语")) << keeper.notices[2].toStdString();
  keeper.keeper.Cleared(table.Table(), 1, 3);
  ASSERT_EQ(keeper.notices.size(), 4);
  EXPECT_EQ(keeper.notices[3], "成语本：又能记录成语了。");

  // Both at the clock's one noon: the clearings that could be written, and no other.
  std::vector<std::pair<std::string, int>> recorded;
  for (const NotebookEntry& entry : keeper.keeper.Entries()) recorded.emplace_back(entry.Idiom, entry.Times);
  std::sort(recorded.begin(), recorded.end());
  EXPECT_EQ(recorded, (std::vector<std::pair<std::string, int>>{{"一心一意", 1}, {"安邦定国", 1}}));
}

}  // namespace
}  // namespace jadeink::notebook::store
