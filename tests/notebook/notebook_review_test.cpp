// The notebook's review cards on disk: a version-1 file upgraded in place or, when that fails, kept
// for reading as it was; grades written, taken back and kept through a kill; the due order.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <map>
#include <variant>

#include "file_bytes.h"
#include "keeper_at_noon.h"
#include "notebook/store/notebook_keeper.h"
#include "notebook/store/notebook_opening.h"
#include "review/scheduler.h"

namespace jadeink::notebook::store {
namespace {

using jadeink::testing::Keeper;
using jadeink::testing::Noon;

using jadeink::testing::ReadFileBytes;

constexpr std::int64_t Hour = 3600'000;
constexpr std::int64_t Day = 24 * Hour;

// Every row the statement gives, its values joined by '|', NULL as "NULL"; read through a
// connection of its own, closed before the function returns.
QStringList Rows(const QString& path, const QString& statement) {
  QStringList rows;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "inspection");
    database.setDatabaseName(path);
    EXPECT_TRUE(database.open());
    QSqlQuery query(database);
    EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    while (query.next()) {
      QStringList values;
      for (int i = 0; i < query.record().count(); ++i)
        values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
      rows << values.join('|');
    }
  }
  QSqlDatabase::removeDatabase("inspection");
  return rows;
}

// A copy of the version-1 fixture as the notebook of a folder of its own.
struct VersionOneNotebook {
  VersionOneNotebook() { EXPECT_TRUE(QFile::copy(JADEINK_NOTEBOOK_V1, path)); }
  QTemporaryDir folder;
  const QString path = NotebookPath(folder.path());
};

constexpr char ClearingColumns[] =
    "SELECT idiom, pinyin, explanation, times, first_cleared, last_cleared, best_level FROM idioms ORDER BY "
    "idiom";

std::vector<std::string> Idioms(const std::vector<DueIdiom>& due) {
  std::vector<std::string> idioms;
  for (const DueIdiom& idiom : due) idioms.push_back(idiom.Idiom);
  return idioms;
}

// The idioms met longest ago come first; the one whose clearing the clock put in 2100 is due at once.
const std::vector<std::string> FixtureDueOrder{"安邦定国", "甲乙丙丁", "天地玄黄", "一心一意", "子丑寅卯"};

TEST(NotebookUpgrade, ReadingAVersionOneNotebookGivesNewCardsAndChangesNothing) {
  VersionOneNotebook notebook;
  const QByteArray before = ReadFileBytes(notebook.path);
  const auto read = ReadNotebook(notebook.folder.path());
  const auto& entries = std::get<std::vector<NotebookEntry>>(read);
  ASSERT_EQ(entries.size(), 5U);
  for (const NotebookEntry& entry : entries) {
    SCOPED_TRACE(entry.Idiom);
    EXPECT_EQ(entry.Card, review::NewCard(entry.LastCleared));
  }
  EXPECT_EQ(ReadFileBytes(notebook.path), before);
}

TEST(NotebookUpgrade, AVersionOneNotebookIsUpgradedInPlaceKeepingEveryRow) {
  VersionOneNotebook notebook;
  const QStringList clearings = Rows(notebook.path, ClearingColumns);
  ASSERT_EQ(clearings.size(), 5);
  QStringList cards;  // each idiom a new card, due at once: since its last clearing, or now
  for (const QString& row : clearings) {
    const QStringList values = row.split('|');
    cards << values[0] + "|0|0|0|" + QString::number(std::min<std::int64_t>(values[5].toLongLong(), Noon)) +
                 "|0|0|NULL";
  }
  for (int opening = 0; opening < 2; ++opening) {  // the second finds nothing to do
    SCOPED_TRACE(opening);
    Keeper keeper(notebook.folder.path());
    EXPECT_TRUE(keeper.keeper.Recording());
    EXPECT_TRUE(keeper.notices.isEmpty()) << keeper.notices.join('\n').toStdString();
    EXPECT_EQ(Idioms(keeper.keeper.DueIdioms()), FixtureDueOrder);
  }
  EXPECT_EQ(Rows(notebook.path, "PRAGMA user_version"), QStringList{"3"});
  EXPECT_EQ(Rows(notebook.path, ClearingColumns), clearings);
  EXPECT_EQ(Rows(notebook.path,
                 "SELECT idiom, state, stability, difficulty, due, reps, lapses, last_review FROM idioms"
                 " ORDER BY idiom"),
            cards);
  EXPECT_EQ(Rows(notebook.path, "SELECT count(*) FROM reviews"), QStringList{"0"});
}

TEST(NotebookUpgrade, AFailedUpgradeLeavesTheFileAsItWasAndKeepsItForReading) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<QSqlDatabase>(const QString& path)> obstruct;
  } cases[] = {
      {"a column of the new version is already there",
       [](const QString& path) {
         Rows(path, "ALTER TABLE idioms ADD COLUMN lapses TEXT");
         return nullptr;
       }},
      {"another program holds the write lock longer than the wait",
       [](const QString& path) {
         auto holder = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase("QSQLITE", "holder"));
         holder->setDatabaseName(path);
         EXPECT_TRUE(holder->open());
         EXPECT_TRUE(QSqlQuery(*holder).exec("BEGIN IMMEDIATE"));
         return holder;
       }},
  };
  for (const auto& [what, obstruct] : cases) {
    SCOPED_TRACE(what);
    VersionOneNotebook notebook;
    std::unique_ptr<QSqlDatabase> holder = obstruct(notebook.path);
    const QByteArray before = ReadFileBytes(notebook.path);
    {
      Keeper keeper(notebook.folder.path());
      EXPECT_FALSE(keeper.keeper.Recording());
      ASSERT_EQ(keeper.notices.size(), 1);
      EXPECT_TRUE(keeper.notices[0].contains(QDir::toNativeSeparators(notebook.path)));
      const std::vector<NotebookEntry> entries = keeper.keeper.Entries();
      EXPECT_EQ(entries.size(), 5U);
      for (const NotebookEntry& entry : entries)  // each a new card, read alone as in the list
        EXPECT_EQ(keeper.keeper.Entry(entry.Idiom).value_or(NotebookEntry{}).Card, entry.Card) << entry.Idiom;
      EXPECT_EQ(Idioms(keeper.keeper.DueIdioms()), FixtureDueOrder);
      EXPECT_EQ(keeper.keeper.NextDue(), entries.back().LastCleared);
      EXPECT_EQ(keeper.notices.size(), 1);
    }
    if (holder) {
      QSqlQuery(*holder).exec("ROLLBACK");
      holder->close();
      holder.reset();
      QSqlDatabase::removeDatabase("holder");
    }
    EXPECT_EQ(ReadFileBytes(notebook.path), before);
    EXPECT_EQ(Rows(notebook.path, "PRAGMA user_version"), QStringList{"1"});
  }
}

// A version-2 notebook (cards, no record of dealing) of a folder of its own: the version-1 fixture
// upgraded, its newest column dropped again.
struct VersionTwoNotebook : VersionOneNotebook {
  VersionTwoNotebook() {
    { Keeper upgrade(folder.path()); }
    Rows(path, "PRAGMA journal_mode=DELETE");
    Rows(path, "ALTER TABLE idioms DROP COLUMN last_dealt");
    Rows(path, "PRAGMA user_version=2");
  }
};

// A version-2 notebook gains the day each idiom was last dealt, none yet; an upgrade that fails
// leaves the file as it was, kept for reading, and its due idioms are all dealt.
TEST(NotebookUpgrade, AVersionTwoNotebookLearnsWhenIdiomsWereDealtOrStaysAsItWas) {
  {
    VersionTwoNotebook notebook;
    const QStringList cards = Rows(notebook.path, "SELECT * FROM idioms ORDER BY idiom");
    Keeper keeper(notebook.folder.path());
    EXPECT_TRUE(keeper.keeper.Recording());
    EXPECT_EQ(Rows(notebook.path, "PRAGMA user_version"), QStringList{"3"});
    QStringList undealt;
    for (const QString& row : cards) undealt << row + "|NULL";
    EXPECT_EQ(Rows(notebook.path, "SELECT * FROM idioms ORDER BY idiom"), undealt);
  }
  VersionTwoNotebook notebook;
  Rows(notebook.path, "ALTER TABLE idioms ADD COLUMN last_dealt TEXT");
  const QByteArray before = ReadFileBytes(notebook.path);
  {
    Keeper keeper(notebook.folder.path());
    EXPECT_FALSE(keeper.keeper.Recording());
    EXPECT_EQ(keeper.notices.size(), 1);
    EXPECT_EQ(Idioms(keeper.keeper.DueIdiomsToDeal()), FixtureDueOrder);
    keeper.keeper.MarkDealt({"安邦定国"});
    EXPECT_EQ(keeper.notices.size(), 1);
  }
  EXPECT_EQ(ReadFileBytes(notebook.path), before);
}

// A due idiom dealt onto the board is left out of the idioms to deal for the rest of that local
// day, not out of the review; the next day it is dealt again.
TEST(NotebookGrades, ADealtIdiomIsNotDealtAgainTheSameDay) {
  VersionOneNotebook notebook;
  {
    Keeper keeper(notebook.folder.path());
    EXPECT_EQ(Idioms(keeper.keeper.DueIdiomsToDeal()), FixtureDueOrder);
    keeper.keeper.MarkDealt({"安邦定国", "天地玄黄", "not in the notebook"});
    EXPECT_EQ(Idioms(keeper.keeper.DueIdiomsToDeal()),
              (std::vector<std::string>{"甲乙丙丁", "一心一意", "子丑寅卯"}));
    EXPECT_EQ(Idioms(keeper.keeper.DueIdioms()), FixtureDueOrder);
    EXPECT_TRUE(keeper.notices.isEmpty()) << keeper.notices.join('\n').toStdString();
  }
  for (const auto& [hours, dealtAgain] : {std::pair{11, false}, {12, true}}) {
    SCOPED_TRACE(hours);
    const std::int64_t later = Noon + hours * Hour;  // 23:00 the same day, then midnight
    NotebookKeeper keeper(
        notebook.folder.path(), [later] { return later; }, nullptr);
    EXPECT_EQ(keeper.DueIdiomsToDeal().size(), dealtAgain ? 5U : 3U);
  }
}

// A notebook of its own with one idiom cleared at noon.
struct GradedNotebook {
  GradedNotebook() {
    auto opened = NotebookDatabase::Open(NotebookPath(folder.path()), Access::Play, Noon);
    database = std::move(std::get<std::unique_ptr<NotebookDatabase>>(opened));
    EXPECT_EQ(database->Record(Cleared, Noon), std::nullopt);
  }
  review::WrittenGrade Grade(review::Grade grade, std::int64_t time) {
    auto written = database->Grade(Cleared.Idiom, grade, time);
    EXPECT_TRUE(std::holds_alternative<review::WrittenGrade>(written))
        << std::get<QString>(written).toStdString();
    return std::get<review::WrittenGrade>(written);
  }
  // The card as the whole list and the idiom's own entry read it, which must agree.
  review::Card Card() {
    const review::Card listed = std::get<std::vector<NotebookEntry>>(database->Entries()).at(0).Card;
    const auto entry = database->Entry(Cleared.Idiom);
    EXPECT_TRUE(std::holds_alternative<NotebookEntry>(entry));
    if (const auto* read = std::get_if<NotebookEntry>(&entry)) {
      EXPECT_EQ(read->Card, listed);
    }
    return listed;
  }
  QStringList Log() {
    return Rows(NotebookPath(folder.path()),
                "SELECT idiom, time, grade, elapsed_days, scheduled_days FROM reviews ORDER BY id");
  }

  const ClearedIdiom Cleared{"安邦定国", "ān bāng dìng guó", "使国家安定巩固", 2};
  QTemporaryDir folder;
  std::unique_ptr<NotebookDatabase> database;
};

TEST(NotebookGrades, AGradeSchedulesTheCardWritesItAndLogsIt) {
  GradedNotebook notebook;
  EXPECT_EQ(notebook.Card(), review::NewCard(Noon)) << "a first clearing makes a new card, due at once";
  const review::WrittenGrade good = notebook.Grade(review::Grade::Good, Noon + Hour);
  EXPECT_EQ(good.Before, review::NewCard(Noon));
  EXPECT_EQ(good.After.Card,
            review::ReviewCard(review::NewCard(Noon), Noon + Hour, review::Grade::Good).Card);
  EXPECT_EQ(good.After.ScheduledDays, 3);
  EXPECT_EQ(notebook.Card(), good.After.Card);
  EXPECT_EQ(notebook.Log(), QStringList{QStringLiteral("安邦定国|%1|3|0|3").arg(Noon + Hour)});

  // Clearing it again counts the clearing and leaves the card alone.
  EXPECT_EQ(notebook.database->Record(notebook.Cleared, Noon + 2 * Hour), std::nullopt);
  EXPECT_EQ(notebook.Card(), good.After.Card);

  // A clock set back counts as the time of the last review, so that the log stays in order.
  const review::WrittenGrade early = notebook.Grade(review::Grade::Again, Noon - Day);
  EXPECT_EQ(early.After.Card.LastReview, Noon + Hour);
  EXPECT_EQ(early.After.Card.Lapses, 1);
  EXPECT_EQ(notebook.Log().value(1), QStringLiteral("安邦定国|%1|1|0|1").arg(Noon + Hour));

  EXPECT_TRUE(
      std::holds_alternative<QString>(notebook.database->Grade("一心一意", review::Grade::Good, Noon)));
  EXPECT_TRUE(std::holds_alternative<QString>(notebook.database->Entry("一心一意")));
  EXPECT_EQ(notebook.Log().size(), 2);
}

TEST(NotebookGrades, TakingBackRestoresTheCardOnlyWhileItIsTheLastGrade) {
  GradedNotebook notebook;
  const review::WrittenGrade first = notebook.Grade(review::Grade::Good, Noon);
  const review::WrittenGrade second = notebook.Grade(review::Grade::Hard, Noon + 3 * Day);
  EXPECT_NE(notebook.database->TakeBack(first), std::nullopt) << "a later grade would be lost";
  EXPECT_EQ(notebook.Card(), second.After.Card);
  EXPECT_EQ(notebook.database->TakeBack(second), std::nullopt);
  EXPECT_EQ(notebook.Card(), first.After.Card);
  EXPECT_NE(notebook.database->TakeBack(second), std::nullopt) << "taken back already";
  EXPECT_EQ(notebook.database->TakeBack(first), std::nullopt);
  EXPECT_EQ(notebook.Card(), review::NewCard(Noon));
  EXPECT_TRUE(notebook.Log().isEmpty());
}

// An empty database file that keeps its texts in `encoding`, which holds from the first write.
void MakeEmptyFile(const QString& path, const QString& encoding) {
  {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "empty");
    database.setDatabaseName(path);
    ASSERT_TRUE(database.open());
    QSqlQuery query(database);
    for (const QString& statement :
         {QStringLiteral("PRAGMA encoding='%1'").arg(encoding), QStringLiteral("CREATE TABLE made (x)"),
          QStringLiteral("DROP TABLE made")})
      ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase("empty");
}

// A file SQLite was told to keep in UTF-16 before the game made its notebook in it reads the same.
TEST(NotebookGrades, DueIdiomsComeMostOverdueFirst) {
  for (const char* encoding : {"UTF-8", "UTF-16le"}) {
    SCOPED_TRACE(encoding);
    QTemporaryDir folder;
    const QString path = NotebookPath(folder.path());
    MakeEmptyFile(path, encoding);
    auto opened = NotebookDatabase::Open(path, Access::Play, Noon);
    NotebookDatabase& database = *std::get<std::unique_ptr<NotebookDatabase>>(opened);
    EXPECT_EQ(Rows(path, "PRAGMA encoding"), QStringList{encoding});
    EXPECT_TRUE(std::get<std::vector<DueIdiom>>(database.DueIdioms(Noon)).empty());
    EXPECT_EQ(std::get<std::optional<std::int64_t>>(database.NextDue()), std::nullopt);
    const struct {
      const char* idiom;
      std::int64_t cleared;
    } clearings[] = {{"一心一意", Noon - Hour},
                     {"画龙点睛", Noon - 3 * Day},
                     {"安邦定国", Noon - Hour},
                     {"守株待兔", Noon + Hour},
                     {"对牛弹琴", Noon - 5 * Day}};
    for (const auto& [idiom, cleared] : clearings)
      ASSERT_EQ(database.Record({idiom, "", "", 1}, cleared), std::nullopt);
    // Graded Easy on the day it was met: due in eight days, no longer now.
    ASSERT_TRUE(std::holds_alternative<review::WrittenGrade>(
        database.Grade("对牛弹琴", review::Grade::Easy, Noon - 5 * Day)));
    const auto due = std::get<std::vector<DueIdiom>>(database.DueIdioms(Noon));
    EXPECT_EQ(Idioms(due),
              (std::vector<std::string>{"画龙点睛", "一心一意", "安邦定国"}));  // equal times by text
    EXPECT_EQ(due.at(0).Due, Noon - 3 * Day);
    EXPECT_EQ(std::get<std::optional<std::int64_t>>(database.NextDue()), Noon - 3 * Day);
  }
}

// Reads "graded IDIOM REPS" lines until `wanted` have come, keeping each idiom's last count.
int ReadGraded(QProcess& grader, int wanted, std::map<std::string, int>& reported) {
  int lines = 0;
  while (lines < wanted && (grader.canReadLine() || grader.waitForReadyRead(60000))) {
    while (grader.canReadLine()) {
      const QStringList words = QString::fromUtf8(grader.readLine()).trimmed().split(' ');
      if (words.size() != 3 || words[0] != "graded") continue;
      reported[words[1].toStdString()] = words[2].toInt();
      ++lines;
    }
  }
  return lines;
}

// The game asks at every refill of its list; a failure that stays is told once, not each time.
TEST(NotebookGrades, ADueQueryThatKeepsFailingIsToldOnce) {
  VersionOneNotebook notebook;
  Keeper keeper(notebook.folder.path());
  ASSERT_FALSE(keeper.keeper.DueIdioms().empty());
  Rows(notebook.path, "ALTER TABLE idioms RENAME TO elsewhere");
  for (int refill = 0; refill < 3; ++refill) EXPECT_TRUE(keeper.keeper.DueIdioms().empty());
  EXPECT_EQ(keeper.notices.size(), 1) << keeper.notices.join('\n').toStdString();
}

TEST(NotebookGrades, AKillWhileGradingLosesNoGradeWrittenBeforeIt) {
  QTemporaryDir folder;
  QProcess grader;
  grader.start(JADEINK_GRADE_UNTIL_KILLED, {NotebookPath(folder.path())});
  std::map<std::string, int> reported;
  const int lines = ReadGraded(grader, 30, reported);
  grader.kill();  // SIGKILL, in the middle of whatever grade it is writing
  grader.waitForFinished();
  ASSERT_GE(lines, 30) << grader.readAllStandardError().toStdString();
  EXPECT_EQ(grader.exitStatus(), QProcess::CrashExit);

  const auto read = ReadNotebook(folder.path());
  ASSERT_TRUE(std::holds_alternative<std::vector<NotebookEntry>>(read))
      << std::get<QString>(read).toStdString();
  std::map<std::string, int> kept;
  for (const NotebookEntry& entry : std::get<std::vector<NotebookEntry>>(read))
    kept[entry.Idiom] = entry.Card.Reps;
  for (const auto& [idiom, reps] : reported) {
    SCOPED_TRACE(idiom);
    EXPECT_GE(kept[idiom], reps);
  }
  // Each grade's card and its line of the log were written together or not at all.
  EXPECT_EQ(Rows(NotebookPath(folder.path()),
                 "SELECT count(*) FROM idioms WHERE reps != (SELECT count(*) FROM reviews r WHERE r.idiom = "
                 "idioms.idiom)"),
            QStringList{"0"});
}

}  // namespace
}  // namespace jadeink::notebook::store
