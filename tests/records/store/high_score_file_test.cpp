// HIGH_SCO.DAT on disk: where it is read and written, failed saves, and saves cut short by a kill.
#include "records/store/high_score_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <random>
#include <sstream>

#include "records/player_name.h"
#include "records/store/save_loop.h"
#include "records/store/store_fixture.h"
#include "records/table_fixture.h"

namespace jadeink::records::store {
namespace {

using testing::Bytes;
using testing::MakeRow;
using testing::MakeTable;
using testing::Scores;

class HighScoreFileTest : public testing::StoreTest {
 protected:
  // A program folder no new file can go into. Root ignores permission bits, so it gets a folder of
  // a special file system instead; nothing when there is none.
  std::optional<QString> UnwritableFolder() {
    const QString folder = Folder("program");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (access(folder.toLocal8Bit().constData(), W_OK) != 0) return folder;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* special : {"/proc/self/", "/sys/"}) {
      QFile probe(QString(special) + ".jadeink-probe");
      if (!probe.open(QIODevice::WriteOnly)) return QString(special);
      probe.remove();
    }
    return std::nullopt;
  }

  void TearDown() override {
    QFile::setPermissions(temp_.filePath("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

TEST_F(HighScoreFileTest, StartsFromTheBuiltInTableAndSavesBesideTheProgram) {
  const QString program = Folder("program");
  const HighScoreFile file(program, Folder("data"));
  EXPECT_EQ(file.WritePath(), program + "HIGH_SCO.DAT");

  const HighScoreTable table = file.Load();
  EXPECT_EQ(TableBytes(table), TableBytes(LoadTable(std::nullopt)));
  std::ostringstream errors;
  ASSERT_TRUE(file.Save(table, errors));
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT"), Bytes(TableBytes(table)));
}

TEST_F(HighScoreFileTest, ReadsAShortFileAndWritesItBackWhole) {
  const QString program = Folder("program");
  const HighScoreEntry row = MakeRow({"Wang", 777, 2});
  WriteFile(program + "HIGH_SCO.DAT", QByteArray(reinterpret_cast<const char*>(&row), sizeof row));
  const HighScoreFile file(program, Folder("data"));

  const HighScoreTable table = file.Load();
  EXPECT_EQ(NameOf(table.Rows[0]), "Wang");
  EXPECT_EQ(Scores(table)[1], 0);
  std::ostringstream errors;
  ASSERT_TRUE(file.Save(table, errors));
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT").size(), 920);
}

TEST_F(HighScoreFileTest, AReadOnlyProgramFolderSendsTheTableToTheDataFolderAndReadsItBack) {
  const std::optional<QString> program = UnwritableFolder();
  if (!program) GTEST_SKIP() << "no folder here refuses new files";
  const QString data = temp_.filePath("data/deeper");  // created by the first save
  const HighScoreFile file(*program, data);
  EXPECT_EQ(file.WritePath(), data + "/HIGH_SCO.DAT");

  const HighScoreTable entered = MakeTable({{"Li", 5000}});
  std::ostringstream errors;
  ASSERT_TRUE(file.Save(entered, errors)) << errors.str();
  EXPECT_EQ(TableBytes(HighScoreFile(*program, data).Load()), TableBytes(entered));
}

TEST_F(HighScoreFileTest, AShippedTableInAReadOnlyFolderIsReadUntilTheFirstSave) {
  const QString program = Folder("program");
  WriteFile(program + "HIGH_SCO.DAT", Bytes(TableBytes(MakeTable({{"shipped", 100}}))));
  if (UnwritableFolder() != program) GTEST_SKIP() << "permission bits do not hold for this user";
  const QString data = Folder("data");

  EXPECT_EQ(NameOf(HighScoreFile(program, data).Load().Rows[0]), "shipped");
  std::ostringstream errors;
  ASSERT_TRUE(HighScoreFile(program, data).Save(MakeTable({{"mine", 200}}), errors));
  EXPECT_EQ(NameOf(HighScoreFile(program, data).Load().Rows[0]), "mine");
}

TEST_F(HighScoreFileTest, AFolderInPlaceOfTheFileIsPassedOverOrReported) {
  const QString program = Folder("program");
  QDir().mkpath(program + "HIGH_SCO.DAT");
  const QString data = Folder("data");
  std::ostringstream errors;
  ASSERT_TRUE(HighScoreFile(program, data).Save(MakeTable({{"Li", 300}}), errors));
  EXPECT_EQ(ReadFile(data + "HIGH_SCO.DAT").size(), 920);

  QFile::remove(data + "HIGH_SCO.DAT");
  QDir().mkpath(data + "HIGH_SCO.DAT");
  EXPECT_FALSE(HighScoreFile(program, data).Save(MakeTable({{"Li", 300}}), errors));
  EXPECT_NE(errors.str().find("could not save the high scores to " + (data + "HIGH_SCO.DAT").toStdString()),
            std::string::npos)
      << errors.str();
  EXPECT_TRUE(QFileInfo(data + "HIGH_SCO.DAT").isDir());
}

// A kill at any moment of a save leaves one of the two tables whole, never a mixture.
TEST_F(HighScoreFileTest, AKilledSaveLeavesAWholeTable) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  const QString folder = Folder("program");
  const QByteArray first = Bytes(TableBytes(testing::SaveLoopTable(0)));
  const QByteArray second = Bytes(TableBytes(testing::SaveLoopTable(1)));
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    QProcess saver;
    saver.start(JADEINK_SAVE_LOOP, {folder});
    ASSERT_TRUE(saver.waitForReadyRead(10000)) << saver.readAllStandardError().toStdString();
    QThread::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished(10000));
    ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit);

    const QByteArray left = ReadFile(folder + "HIGH_SCO.DAT");
    ASSERT_EQ(left.size(), 920);
    EXPECT_TRUE(left == first || left == second);
  }
}

}  // namespace
}  // namespace jadeink::records::store
