// HIGH_SCO.DAT on disk: where it is read and written, unreadable files, failed saves, and saves cut
// short by a kill.
#include "records/store/high_score_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <sstream>

#include "records/player_name.h"
#include "records/store/save_loop.h"
#include "records/store/store_fixture.h"
#include "records/table_fixture.h"
#include "storage/data_folder.h"
#include "storage/distribution_folder.h"
#include "support/test_seed.h"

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

// Where the program's folder takes the table, the data folder is neither read nor written: a
// table left there does not stand in for a deleted one beside the program.
TEST_F(HighScoreFileTest, StartsFromTheBuiltInTableAndSavesBesideTheProgram) {
  const QString program = Folder("program");
  const QString data = Folder("data");
  const QByteArray elsewhere = Bytes(TableBytes(MakeTable({{"elsewhere", 9000}})));
  WriteFile(data + "HIGH_SCO.DAT", elsewhere);
  const HighScoreFile file(program, data);
  EXPECT_EQ(file.WritePath(), program + "HIGH_SCO.DAT");

  std::ostringstream errors;
  const HighScoreTable table = file.Load(errors);
  EXPECT_EQ(TableBytes(table), TableBytes(LoadTable(std::nullopt)));
  ASSERT_TRUE(file.Save(table, {}, errors));
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT"), Bytes(TableBytes(table)));
  EXPECT_EQ(ReadFile(data + "HIGH_SCO.DAT"), elsewhere);
}

// Where a player looks for a table that could not stay beside the program: the game's folder in the
// desktop's data folder, named after the game, not after the executable (this test's).
TEST_F(HighScoreFileTest, TheFallbackIsTheGamesFolderInTheDesktopsDataFolder) {
  const std::optional<QByteArray> kept =
      qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
  qputenv("XDG_DATA_HOME", temp_.path().toLocal8Bit());
  const QString folder = storage::DataFolder();
  if (kept) {
    qputenv("XDG_DATA_HOME", *kept);
  } else {
    qunsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(folder, temp_.filePath("jadeink"));
}

TEST_F(HighScoreFileTest, ReadsAShortFileAndWritesItBackWhole) {
  const QString program = Folder("program");
  const HighScoreEntry row = MakeRow({"Wang", 777, 2});
  WriteFile(program + "HIGH_SCO.DAT", QByteArray(reinterpret_cast<const char*>(&row), sizeof row));
  const HighScoreFile file(program, Folder("data"));

  std::ostringstream errors;
  const HighScoreTable table = file.Load(errors);
  EXPECT_EQ(NameOf(table.Rows[0]), "Wang");
  EXPECT_EQ(Scores(table)[1], 0);
  ASSERT_TRUE(file.Save(table, {}, errors));
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT").size(), 920);
}

// A file that cannot be a table is never read as scores nor written over: it goes aside whole, once,
// with one message, and the built-in table takes its place; the next save writes a fresh file.
TEST_F(HighScoreFileTest, ADamagedFileIsMovedAsideAndTheBuiltInTableUsed) {
  HighScoreEntry unnamed = MakeRow({"", 5});
  unnamed.PlayerName[0] = '\xFF';
  const QByteArray damaged[] = {
      QByteArray(100, '\x5A'),
      Bytes(TableBytes(MakeTable({{"ok", 10}, {"level", 10, 7}}))),
      QByteArray(reinterpret_cast<const char*>(&unnamed), sizeof unnamed),
      Bytes(TableBytes(MakeTable({{"long", 10}}))) + "tail",
  };
  int round = 0;
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(round);
    const QString program = Folder(QString("program%1").arg(round++));
    WriteFile(program + "HIGH_SCO.DAT", bytes);
    const HighScoreFile file(program, Folder("data"));
    std::ostringstream errors;
    EXPECT_EQ(TableBytes(file.Load(errors)), TableBytes(LoadTable(std::nullopt)));

    const QString aside = program + "HIGH_SCO.DAT.broken-" + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(ReadFile(aside), bytes);
    EXPECT_FALSE(QFileInfo::exists(program + "HIGH_SCO.DAT"));
    EXPECT_NE(errors.str().find("are damaged"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find(aside.toStdString()), std::string::npos) << errors.str();
    const std::string told = errors.str();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    const HighScoreTable entered = MakeTable({{"Li", 300}});
    ASSERT_TRUE(file.Save(entered, {}, errors));
    EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT"), Bytes(TableBytes(entered)));
    EXPECT_EQ(ReadFile(aside), bytes);
  }
}

// A file damaged while the game ran is moved aside by the save too, never written over.
TEST_F(HighScoreFileTest, ASaveMovesAFileDamagedMeanwhileAside) {
  const QString program = Folder("program");
  const HighScoreFile file(program, Folder("data"));
  std::ostringstream errors;
  const HighScoreTable table = file.Load(errors);
  WriteFile(program + "HIGH_SCO.DAT", "garbage");
  ASSERT_TRUE(file.Save(table, {}, errors));
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT"), Bytes(TableBytes(table)));
  EXPECT_EQ(ReadFile(program + "HIGH_SCO.DAT.broken-" + QDate::currentDate().toString(Qt::ISODate)),
            "garbage");
  EXPECT_NE(errors.str().find("were damaged"), std::string::npos) << errors.str();
}

TEST_F(HighScoreFileTest, AReadOnlyProgramFolderSendsTheTableToTheDataFolderAndReadsItBack) {
  const std::optional<QString> program = UnwritableFolder();
  if (!program) GTEST_SKIP() << "no folder here refuses new files";
  const QString data = temp_.filePath("data/deeper");  // created by the first save
  const HighScoreFile file(*program, data);
  EXPECT_EQ(file.WritePath(), data + "/HIGH_SCO.DAT");

  const HighScoreTable entered = MakeTable({{"Li", 5000}});
  std::ostringstream errors;
  ASSERT_TRUE(file.Save(entered, {}, errors)) << errors.str();
  EXPECT_EQ(TableBytes(HighScoreFile(*program, data).Load(errors)), TableBytes(entered));
  EXPECT_EQ(errors.str(), "");
}

TEST_F(HighScoreFileTest, AShippedTableInAReadOnlyFolderIsReadUntilTheFirstSave) {
  const QString program = Folder("program");
  WriteFile(program + "HIGH_SCO.DAT", Bytes(TableBytes(MakeTable({{"shipped", 100}}))));
  if (UnwritableFolder() != program) GTEST_SKIP() << "permission bits do not hold for this user";
  const QString data = Folder("data");

  std::ostringstream errors;
  EXPECT_EQ(NameOf(HighScoreFile(program, data).Load(errors).Rows[0]), "shipped");
  ASSERT_TRUE(HighScoreFile(program, data).Save(MakeTable({{"mine", 200}}), {}, errors));
  EXPECT_EQ(NameOf(HighScoreFile(program, data).Load(errors).Rows[0]), "mine");
  EXPECT_EQ(errors.str(), "");
}

// Ways to leave a table that this user cannot read; false where the user reads it all the same
// (root ignores permission bits, but not a folder in the file's place).
struct UnreadableKind {
  const char* Name;
  std::function<bool(const QString& path)> Make;
};

std::vector<UnreadableKind> UnreadableKinds() {
  const auto withMode = [](QFile::Permissions mode) {
    return [mode](const QString& path) {
      jadeink::testing::WriteFileBytes(path, Bytes(TableBytes(MakeTable({{"theirs", 4000}}))));
      QFile::setPermissions(path, mode);
      return access(path.toLocal8Bit().constData(), R_OK) != 0;
    };
  };
  return {{"a folder", [](const QString& path) { return QDir().mkpath(path); }},
          {"mode 0200", withMode(QFile::WriteOwner)},
          {"mode 0000", withMode({})}};
}

// What stands at `path` now, to compare with what stood there before.
QByteArray Snapshot(const QString& path) {
  if (QFileInfo(path).isDir()) return "a folder";
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return jadeink::testing::ReadFileBytes(path);
}

// Beside the program, such a file is reported and left as it is, and the table is kept in the
// data folder instead; there, it is reported and nothing is saved over it.
// A packaged game's folder may be writable (by root), yet a table left there would outlive the package.
TEST_F(HighScoreFileTest, AProgramInTheDistributionsTreeKeepsItsTableInTheDataFolder) {
  const QString link = temp_.filePath("linked-program");
  ASSERT_TRUE(QFile::link("/usr/lib", link));
  const std::pair<QString, bool> folders[] = {
      {"/usr/lib/jadeink/", true},
      {"/usr/games", true},
      {"/usr", true},
      {link, true},
      {"/usr/local/lib/jadeink", false},
      {"/usr/local", false},
      {"/usrx/lib", false},
      {Folder("program"), false},
  };
  for (const auto& [folder, distribution] : folders) {
    SCOPED_TRACE(folder.toStdString());
    EXPECT_EQ(storage::IsDistributionFolder(folder), distribution);
  }
  const QString data = Folder("data");
  EXPECT_EQ(HighScoreFile("/usr/lib/", data).WritePath(), data + "HIGH_SCO.DAT");
}

TEST_F(HighScoreFileTest, AFileThatCannotBeReadIsReportedAndLeftAsItIs) {
  const std::optional<QString> unwritable = UnwritableFolder();
  const HighScoreTable entered = MakeTable({{"Li", 300}});
  int round = 0;
  for (const UnreadableKind& kind : UnreadableKinds()) {
    SCOPED_TRACE(kind.Name);
    const QString program = Folder(QString("beside%1").arg(round));
    const QString data = Folder(QString("data%1").arg(round++));
    if (!kind.Make(program + "HIGH_SCO.DAT")) continue;
    std::ostringstream errors;
    const HighScoreFile file(program, data);
    EXPECT_EQ(TableBytes(file.Load(errors)), TableBytes(LoadTable(std::nullopt)));
    EXPECT_NE(errors.str().find("cannot read the high scores in " + (program + "HIGH_SCO.DAT").toStdString()),
              std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("kept in " + (data + "HIGH_SCO.DAT").toStdString()), std::string::npos);
    ASSERT_TRUE(file.Save(entered, {}, errors));
    EXPECT_EQ(ReadFile(data + "HIGH_SCO.DAT"), Bytes(TableBytes(entered)));
    const QByteArray before = Snapshot(program + "HIGH_SCO.DAT");
    EXPECT_TRUE(before.startsWith("theirs") || before == "a folder") << before.toStdString();

    if (!unwritable) continue;
    const QString fallback = Folder(QString("data%1").arg(round++));
    kind.Make(fallback + "HIGH_SCO.DAT");
    std::ostringstream dataErrors;
    const HighScoreFile dataFile(*unwritable, fallback);
    EXPECT_EQ(TableBytes(dataFile.Load(dataErrors)), TableBytes(LoadTable(std::nullopt)));
    EXPECT_FALSE(dataFile.Save(entered, {}, dataErrors));
    EXPECT_NE(dataErrors.str().find("will not be saved"), std::string::npos) << dataErrors.str();
    EXPECT_NE(dataErrors.str().find("could not save the high scores to " +
                                    (fallback + "HIGH_SCO.DAT").toStdString()),
              std::string::npos)
        << dataErrors.str();
    const QByteArray after = Snapshot(fallback + "HIGH_SCO.DAT");
    EXPECT_TRUE(after.startsWith("theirs") || after == "a folder") << after.toStdString();
  }
}

// A save that cannot write the whole table (a full disk: here a file size limit on the saving
// process) keeps the old file as it was and says so.
TEST_F(HighScoreFileTest, ASaveThatCannotWriteKeepsTheOldTable) {
  const QString folder = Folder("program");
  const QByteArray old = Bytes(TableBytes(MakeTable({{"kept", 999}})));
  for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
    SCOPED_TRACE(limit);
    WriteFile(folder + "HIGH_SCO.DAT", old);
    QProcess saver;
    saver.setChildProcessModifier([limit] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size);
    });
    saver.start(JADEINK_SAVE_LOOP, {folder, "1"});
    ASSERT_TRUE(saver.waitForFinished(30000));
    EXPECT_EQ(saver.exitCode(), 1);
    EXPECT_TRUE(saver.readAllStandardError().contains("could not save the high scores to"));
    EXPECT_EQ(ReadFile(folder + "HIGH_SCO.DAT"), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"HIGH_SCO.DAT"});
  }
}

// A kill at any moment of a save leaves one of the two tables whole, never a mixture.
TEST_F(HighScoreFileTest, AKilledSaveLeavesAWholeTable) {
  const std::uint32_t seed = jadeink::testing::TestSeed();
  SCOPED_TRACE(jadeink::testing::ReplayLine(seed));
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
