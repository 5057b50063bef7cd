// The program's records from load to save, and score entry while the program is being ended.
#include "records/store/record_keeper.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "records/player_name.h"
#include "records/store/store_fixture.h"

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
  EXPECT_EQ(next.Options().Sound, 1);
  EXPECT_EQ(next.Options().Level, 3);
  EXPECT_EQ(NameOf(next.Table().Rows[0]), "Zhao");
  EXPECT_EQ(next.Table().Rows[0].EntryLevel, 3);
  EXPECT_EQ(next.HighScorePath(), program + "HIGH_SCO.DAT");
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

}  // namespace
}  // namespace jadeink::records::store
