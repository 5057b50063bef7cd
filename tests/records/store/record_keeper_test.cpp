// The program's records from load to save, and score entry while the program is being ended.
#include "records/store/record_keeper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <sstream>
#include <vector>

#include "records/player_name.h"
#include "records/store/store_fixture.h"
#include "records/table_fixture.h"

namespace jadeink::records::store {
namespace {

class RecordKeeperTest : public testing::StoreTest {
 protected:
  RecordPaths Paths() { return {temp_.filePath("config/jadeink.ini"), temp_.filePath("data")}; }
  std::ostringstream errors_;
};

class TypedName : public NameEntry {
 public:
  explicit TypedName(std::string name, std::function<void()> whileOpen = {})
      : name_(std::move(name)), whileOpen_(std::move(whileOpen)) {}
  std::string AskName(int row) override {
    askedRows.push_back(row);
    if (whileOpen_) whileOpen_();
    return name_;
  }
  std::vector<int> askedRows;

 private:
  std::string name_;
  std::function<void()> whileOpen_;
};

TEST_F(RecordKeeperTest, AFirstRunSavesTheDefaultsAndTheEnteredScore) {
  const QString program = Folder("program");
  RecordKeeper keeper(Paths(), errors_);
  keeper.LoadRecords(program);
  EXPECT_EQ(keeper.Options().Level, 1);
  EXPECT_EQ(keeper.Table().Rows[0].EntryScore, 1182);

  keeper.Options().Level = 3;
  TypedName names("  Zhao  ");
  ASSERT_TRUE(keeper.CheckHighScore(2000, names));
  keeper.SaveRecords();
  EXPECT_EQ(errors_.str(), "");

  RecordKeeper next(Paths(), errors_);
  next.LoadRecords(program);
  EXPECT_TRUE(next.Options().Sound);
  EXPECT_EQ(next.Options().Level, 3);
  EXPECT_EQ(NameOf(next.Table().Rows[0]), "Zhao");
  EXPECT_EQ(next.Table().Rows[0].EntryLevel, 3);
  EXPECT_EQ(next.HighScorePath(), program + "HIGH_SCO.DAT");
}

// Written at once, an entry and a changed option are on disk before any exit, so that a kill loses
// neither; the save at exit enters nothing twice. Without it, only the save at exit writes.
TEST_F(RecordKeeperTest, ChangesWrittenAtOnceAreOnDiskBeforeTheExit) {
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce);
    const QString program = Folder(atOnce ? "at-once" : "at-exit");
    RecordPaths paths = Paths();
    paths.ProfilePath = temp_.filePath(atOnce ? "at-once.ini" : "at-exit.ini");
    RecordKeeper keeper(paths, errors_);
    keeper.LoadRecords(program);
    keeper.WriteChangesAtOnce(atOnce);
    TypedName names("Wu");
    ASSERT_TRUE(keeper.CheckHighScore(2000, names));
    keeper.Options().Level = 3;
    keeper.OptionsChanged();

    RecordKeeper killed(paths, errors_);
    killed.LoadRecords(program);
    EXPECT_EQ(killed.Table().Rows[0].EntryScore, atOnce ? 2000 : 1182);
    EXPECT_EQ(killed.Options().Level, atOnce ? 3 : 1);

    EXPECT_EQ(keeper.SaveRecords(), std::nullopt);
    RecordKeeper next(paths, errors_);
    next.LoadRecords(program);
    EXPECT_EQ(testing::Scores(next.Table())[0], 2000);
    EXPECT_EQ(testing::Scores(next.Table())[1], 1182);
  }
  EXPECT_EQ(errors_.str(), "");
}

TEST_F(RecordKeeperTest, ATerminationEntersAnonymouslyAndNeverTwice) {
  RecordKeeper keeper(Paths(), errors_);
  keeper.LoadRecords(Folder("program"));

  // A termination that arrives while the name is being asked: the close that follows offers
  // the same score again, which must not enter it a second time.
  bool offeredAgain = true;
  TypedName names("Qian", [&] {
    keeper.BeginTermination();
    offeredAgain = keeper.CheckHighScore(1500, names);
  });
  ASSERT_TRUE(keeper.CheckHighScore(1500, names));
  EXPECT_FALSE(offeredAgain);
  EXPECT_EQ(NameOf(keeper.Table().Rows[0]), "Qian");
  EXPECT_EQ(keeper.Table().Rows[1].EntryScore, 1182);

  TypedName unused("never");
  ASSERT_TRUE(keeper.CheckHighScore(1400, unused));
  EXPECT_TRUE(unused.askedRows.empty());
  EXPECT_EQ(NameOf(keeper.Table().Rows[1]), AnonymousName);
}

// Two games on one program folder: each enters a score, and the one that exits second keeps
// the other's entry. A second save of the same game enters nothing twice.
TEST_F(RecordKeeperTest, TwoGamesOnOneFolderKeepEachOthersEntries) {
  const QString program = Folder("program");
  RecordKeeper first(Paths(), errors_);
  RecordKeeper second(Paths(), errors_);
  first.LoadRecords(program);
  second.LoadRecords(program);
  TypedName zhao("Zhao");
  TypedName qian("Qian");
  ASSERT_TRUE(first.CheckHighScore(1500, zhao));
  ASSERT_TRUE(second.CheckHighScore(1300, qian));
  second.Options().Level = 3;
  ASSERT_TRUE(second.CheckHighScore(1200, qian));

  EXPECT_EQ(second.SaveRecords(), std::nullopt);
  EXPECT_EQ(first.SaveRecords(), std::nullopt);
  EXPECT_EQ(first.SaveRecords(), std::nullopt);
  EXPECT_EQ(errors_.str(), "");

  RecordKeeper next(Paths(), errors_);
  next.LoadRecords(program);
  const HighScoreTable& table = next.Table();
  EXPECT_EQ(testing::Scores(table),
            (std::array<std::int32_t, RowCount>{1500, 1300, 1200, 1182, 1148, 856, 795, 615, 546, 330}));
  EXPECT_EQ(NameOf(table.Rows[0]), "Zhao");
  EXPECT_EQ(NameOf(table.Rows[2]), "Qian");
  EXPECT_EQ(table.Rows[2].EntryLevel, 3);
}

// A lock that can never be taken (a folder in the lock file's place), or a lock file left empty
// or garbled, holds neither the scores nor the options back.
TEST_F(RecordKeeperTest, AStaleOrStuckLockHoldsNothingBack) {
  const QString program = Folder("program");
  const RecordPaths paths = Paths();
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder" : "garbage");
    for (const QString& lock : {paths.ProfilePath + ".lock", program + "HIGH_SCO.DAT.lock"}) {
      QDir(lock).removeRecursively();
      if (folder) {
        QDir().mkpath(lock);
      } else {
        WriteFile(lock, "\x01garbage");
      }
    }
    RecordKeeper keeper(paths, errors_);
    keeper.LoadRecords(program);
    keeper.Options().Sound = !folder;
    TypedName names("Sun");
    ASSERT_TRUE(keeper.CheckHighScore(folder ? 3000 : 2000, names));
    EXPECT_EQ(keeper.SaveRecords(), std::nullopt);

    RecordKeeper next(paths, errors_);
    next.LoadRecords(program);
    EXPECT_EQ(next.Options().Sound, !folder);
    EXPECT_EQ(next.Table().Rows[0].EntryScore, 3000);
  }
  EXPECT_EQ(errors_.str(), "");
}

// Each failure is reported, and the other half of the records is saved all the same.
TEST_F(RecordKeeperTest, AFailedSaveIsReportedAndTheRestIsSaved) {
  const QString program = Folder("program");
  RecordPaths paths = Paths();
  paths.ProfilePath = temp_.filePath("blocker/jadeink.ini");
  WriteFile(temp_.filePath("blocker"), "a file where the profile's folder should be");
  RecordKeeper keeper(paths, errors_);
  keeper.LoadRecords(program);
  TypedName names("Zhou");
  ASSERT_TRUE(keeper.CheckHighScore(2500, names));

  const std::optional<std::string> failure = keeper.SaveRecords();
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("could not save the options"), std::string::npos) << *failure;
  EXPECT_EQ(errors_.str(), *failure);
  RecordKeeper next(Paths(), errors_);
  next.LoadRecords(program);
  EXPECT_EQ(NameOf(next.Table().Rows[0]), "Zhou");
}

}  // namespace
}  // namespace jadeink::records::store
