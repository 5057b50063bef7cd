// The notebook file: broken files moved aside, unwritable folders, two games, reading and export.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <variant>

#include "file_bytes.h"
#include "keeper_at_noon.h"
#include "notebook/store/notebook_files.h"
#include "notebook/store/notebook_keeper.h"
#include "notebook/store/notebook_opening.h"

namespace jadeink::notebook::store {
namespace {

using jadeink::testing::Keeper;
using jadeink::testing::Noon;

using jadeink::testing::ReadFileBytes;
using jadeink::testing::WriteFileBytes;

// One idiom's clearing, recorded at several times below; its last field returns as the entry's
// best level, 2 in ClearingsAreRecordedAndSurviveReopening.
const ClearedIdiom Cleared{"安邦定国", "ān bāng dìng guó", "使国家安定巩固", 2};

// An SQLite database of another program, or one of a later version of the game.
void WriteForeignDatabase(const QString& path, const QString& statement) {
  {
    // The connection is given its own name, and the inner block destroys the query and handle
    // before removeDatabase runs, because Qt expects no handle to a connection to be alive when it
    // is removed.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "foreign");
    database.setDatabaseName(path);
    ASSERT_TRUE(database.open());
    QSqlQuery query(database);
    // The statement either makes a table the notebook does not know or only sets user_version, so
    // the same file stands for a foreign database or a later version.
    ASSERT_TRUE(query.exec(statement));
  }
  QSqlDatabase::removeDatabase("foreign");
}

// For each way the file can be broken, opening moves it aside under a dated name, bytes unchanged,
// gives one notice naming that path, and starts an empty notebook that records; a second break
// gets the "-2" name.
TEST(NotebookFile, BrokenFileIsMovedAsideKeptWholeAndANewNotebookWorks) {
  const struct {
    const char* what;
    std::function<void(const QString& path)> make;
  } cases[] = {
      {"not a database", [](const QString& path) { WriteFileBytes(path, QByteArray(5000, 'x')); }},
      {"another program's database",
       [](const QString& path) { WriteForeignDatabase(path, "CREATE TABLE songs (title TEXT)"); }},
      {"a folder in its place", [](const QString& path) { QDir().mkpath(path); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    QTemporaryDir folder;
    const QString path = NotebookPath(folder.path());
    make(path);
    // For each case, the bytes read before opening are compared with the moved-aside file to show
    // that it is kept whole.
    const QByteArray before = ReadFileBytes(path);
    for (const char* suffix : {"", "-2"}) {
      const QString broken = path + ".broken-2026-12-13" + suffix;
      if (*suffix) {  // a second break on the same day keeps the first one's file
        // The SQLite side files go too, so that the rebuilt broken file is not mixed with the new
        // notebook's journal.
        for (const char* file : {"", "-wal", "-shm"}) QFile::remove(path + file);
        make(path);
      }
      Keeper opened(folder.path());
      ASSERT_TRUE(opened.keeper.Recording());
      EXPECT_EQ(opened.notices.size(), 1);
      EXPECT_TRUE(opened.notices.value(0).contains(QDir::toNativeSeparators(broken)));
      ASSERT_TRUE(QFileInfo::exists(broken)) << broken.toStdString();
      EXPECT_EQ(ReadFileBytes(broken), before);
      EXPECT_TRUE(opened.keeper.Entries().empty());
    }
    // Once the new notebook has replaced the broken one, a later opening finds nothing to move and
    // gives no notice.
    Keeper reopened(folder.path());
    EXPECT_TRUE(reopened.notices.isEmpty());
  }
}

// The same idiom cleared at 10 and 30 folds into one entry with two clearings, its first and last
// times kept; the other idiom makes a second entry.
TEST(NotebookFile, ClearingsAreRecordedAndSurviveReopening) {
  QTemporaryDir folder;
  {
    auto opened = NotebookDatabase::Open(NotebookPath(folder.path()));
    auto& database = *std::get<std::unique_ptr<NotebookDatabase>>(opened);
    EXPECT_EQ(database.Record(Cleared, 10), std::nullopt);
    EXPECT_EQ(database.Record({"一心一意", "yī xīn yī yì", "心思专一", 1}, 20), std::nullopt);
    EXPECT_EQ(database.Record(Cleared, 30), std::nullopt);
  }
  const auto read = ReadNotebook(folder.path());
  const auto& entries = std::get<std::vector<NotebookEntry>>(read);
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].Idiom, "安邦定国");
  EXPECT_EQ(
      (std::tuple{entries[0].Times, entries[0].FirstCleared, entries[0].LastCleared, entries[0].BestLevel}),
      (std::tuple{2, 10, 30, 2}));
  EXPECT_EQ(entries[1].Idiom, "一心一意");
}

// The folder's place is taken by a file, so that it cannot be made, even by an administrator.
TEST(NotebookFile, UnwritableFolderLeavesNoNotebookAndSaysSoOnce) {
  QTemporaryDir temp;
  WriteFileBytes(temp.filePath("share"), "a file, not a folder");
  // The folder would sit under a plain file, so it cannot be created.
  Keeper keeper(temp.filePath("share/jadeink"));
  EXPECT_FALSE(keeper.keeper.Recording());
  ASSERT_EQ(keeper.notices.size(), 1);
  EXPECT_TRUE(keeper.notices[0].contains(QDir::toNativeSeparators(temp.filePath("share/jadeink"))));
  EXPECT_TRUE(keeper.keeper.Entries().empty());
  // Asking for entries after the failure gives no second notice.
  EXPECT_EQ(keeper.notices.size(), 1);
}

TEST(NotebookFile, LaterVersionIsLeftAloneAndNotWritten) {
  QTemporaryDir folder;
  const QString path = NotebookPath(folder.path());
  // A user_version of 9 marks the file as one from a later version; it must be neither changed nor
  // moved aside.
  WriteForeignDatabase(path, "PRAGMA user_version = 9");
  const QByteArray before = ReadFileBytes(path);
  Keeper keeper(folder.path());
  EXPECT_FALSE(keeper.keeper.Recording());
  EXPECT_EQ(keeper.notices.size(), 1);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(QDir(folder.path()).entryList({"*.broken*"}, QDir::AllEntries), QStringList());
}

// Two running games keep one file: each sees the other's clearings, and none is lost.
TEST(NotebookFile, TwoGamesShareTheFile) {
  QTemporaryDir folder;
  auto first = NotebookDatabase::Open(NotebookPath(folder.path()));
  auto second = NotebookDatabase::Open(NotebookPath(folder.path()));
  auto& a = *std::get<std::unique_ptr<NotebookDatabase>>(first);
  auto& b = *std::get<std::unique_ptr<NotebookDatabase>>(second);
  // Each of the two connections records the same idiom 50 times, taking turns; a total of 100
  // shows that neither overwrote the other's count.
  for (int round = 0; round < 50; ++round) {
    ASSERT_EQ(a.Record(Cleared, round), std::nullopt);
    ASSERT_EQ(b.Record(Cleared, round), std::nullopt);
  }
  const auto entries = std::get<std::vector<NotebookEntry>>(a.Entries());
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].Times, 100);
}

TEST(NotebookFile, ReadingCreatesAndMovesNothing) {
  QTemporaryDir folder;
  // With no file, reading gives an empty list instead of an error, and it creates no file.
  const auto absent = ReadNotebook(folder.path());
  EXPECT_TRUE(std::get<std::vector<NotebookEntry>>(absent).empty());
  EXPECT_FALSE(QFileInfo::exists(NotebookPath(folder.path())));

  // A file that is not a database reads as an error message and stays byte for byte as it was.
  WriteFileBytes(NotebookPath(folder.path()), QByteArray(5000, 'x'));
  EXPECT_TRUE(std::holds_alternative<QString>(ReadNotebook(folder.path())));
  EXPECT_EQ(ReadFileBytes(NotebookPath(folder.path())), QByteArray(5000, 'x'));
}

TEST(NotebookFile, ExportWritesTheCardsOrSaysWhyNot) {
  QTemporaryDir folder;
  const std::vector<NotebookEntry> entries{{"安邦定国", "ān bāng", "安定", 1, 0, 0, 1}};
  const QString path = folder.filePath("cards.tsv");
  // Success is an empty optional; the output is checked only at its end, after the header lines
  // that come first.
  EXPECT_EQ(ExportFlashCards(path, entries, "Jade Ink Board", 0), std::nullopt);
  EXPECT_TRUE(
      ReadFileBytes(path).endsWith("\n#deck:Jade Ink Board\n#columns:Front\tBack\tTags\n#tags column:3\n"
                                   "安邦定国\tān bāng<br>安定\tjadeink jadeink::due\n"));
  // A folder that does not exist gives an error message, not success.
  EXPECT_NE(ExportFlashCards(folder.filePath("missing/cards.tsv"), entries, "Jade Ink Board", 0),
            std::nullopt);
}

}  // namespace
}  // namespace jadeink::notebook::store
