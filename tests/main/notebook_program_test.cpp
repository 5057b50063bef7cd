// The notebook with the program running as a process: a kill loses nothing recorded before it,
// and the screenshot leaves no notebook behind.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "file_bytes.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_opening.h"
#include "user_folders.h"

namespace jadeink::main {
namespace {

using testing::UserFolders;

// Reads "recorded IDIOM TIMES" lines until at least `wanted` have come (all that are ready), keeping
// each idiom's last count.
int ReadRecorded(QProcess& play, int wanted, std::map<std::string, int>& reported) {
  int lines = 0;
  // Each round waits up to 120 seconds for more output. Reading stops once wanted lines have come,
  // or when a wait fails because of a timeout or the process ending, so fewer lines can come back.
  while (lines < wanted && (play.canReadLine() || play.waitForReadyRead(120000))) {
    // The inner loop drains every line already buffered, so the count can pass wanted.
    while (play.canReadLine()) {
      const QStringList words = QString::fromUtf8(play.readLine()).trimmed().split(' ');
      // Lines of any other shape are skipped and not counted; a later count for the same idiom
      // overwrites the earlier one.
      if (words.size() != 3 || words[0] != "recorded") continue;
      reported[words[1].toStdString()] = words[2].toInt();
      ++lines;
    }
  }
  return lines;
}

TEST(NotebookProgram, AKillDuringPlayLosesNothingRecordedBeforeIt) {
  QTemporaryDir temp;
  QDir().mkpath(temp.filePath("program"));
  QProcess play;
  // The user's folders point into the temporary folder, so the notebook is written under
  // temp/share/jadeink.
  play.setProcessEnvironment(UserFolders(temp));
  play.start(JADEINK_SCRIPTED_PLAY, {temp.filePath("program")});
  std::map<std::string, int> reported;
  const int lines = ReadRecorded(play, 6, reported);
  play.kill();  // SIGKILL, in the middle of whatever the game is doing
  play.waitForFinished();
  // Checked only after the kill, so a short run still ends the process and its error output can be
  // printed.
  ASSERT_GE(lines, 6) << play.readAllStandardError().toStdString();
  EXPECT_EQ(play.exitStatus(), QProcess::CrashExit);

  // ReadNotebook returns a variant that holds the entries on success.
  const auto read = notebook::store::ReadNotebook(temp.filePath("share/jadeink"));
  ASSERT_TRUE(std::holds_alternative<std::vector<notebook::NotebookEntry>>(read));
  std::map<std::string, int> kept;
  for (const notebook::NotebookEntry& entry : std::get<std::vector<notebook::NotebookEntry>>(read))
    kept[entry.Idiom] = entry.Times;
  for (const auto& [idiom, times] : reported) {
    SCOPED_TRACE(idiom);
    // The kept count may exceed the reported one, since more clears can be recorded after the last
    // line was read.
    EXPECT_GE(kept[idiom], times);
  }
}

TEST(NotebookProgram, TheScreenshotKeepsNoNotebook) {
  QTemporaryDir temp;
  QProcess shot;
  shot.setProcessEnvironment(UserFolders(temp));
  shot.start(JADEINK_EXECUTABLE, {"--screenshot", temp.filePath("window.png"), "--seed", "5"});
  ASSERT_TRUE(shot.waitForFinished(60000));
  ASSERT_EQ(shot.exitCode(), 0);
  EXPECT_TRUE(QFileInfo::exists(temp.filePath("window.png")));
  // The screenshot run writes its image but creates no notebook folder.
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("share/jadeink")));
}

struct Outcome {
  // A status of -1 is left when the process did not finish within 60 seconds or did not exit
  // normally; out and err are then empty.
  int status = -1;
  QByteArray out;
  QString err;
};

Outcome RunJadeink(const QTemporaryDir& temp, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(UserFolders(temp));
  process.start(JADEINK_EXECUTABLE, arguments);
  Outcome run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Two idioms, the older cleared twice, one explanation with a tab and a quote in it.
void WriteTwoEntries(const QTemporaryDir& temp) {
  QDir().mkpath(temp.filePath("share/jadeink"));
  // Opening returns a variant; the unique_ptr alternative is taken as given here.
  auto opened = notebook::store::NotebookDatabase::Open(temp.filePath("share/jadeink/notebook.sqlite"));
  auto& database = *std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened);
  const notebook::ClearedIdiom first{"安邦定国", "ān bāng dìng guó", "使国家\t安定\"巩固\"", 1};
  const notebook::ClearedIdiom second{"画龙点睛", "huà lóng diǎn jīng", "点明要旨", 3};
  const std::int64_t day = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).toMSecsSinceEpoch();
  // Record returns nullopt on success. The second idiom comes one hour after the first, and the
  // first is recorded again one day (24 * 3600000 ms) later, giving it 2 clears and the latest
  // time.
  ASSERT_EQ(database.Record(first, day), std::nullopt);
  ASSERT_EQ(database.Record(second, day + 3600'000), std::nullopt);
  ASSERT_EQ(database.Record(first, day + 24 * 3600'000), std::nullopt);
}

TEST(NotebookProgram, ListsMostRecentFirstAndExportsFlashCards) {
  QTemporaryDir temp;
  WriteTwoEntries(temp);
  const Outcome listing = RunJadeink(temp, {"--notebook"});
  ASSERT_EQ(listing.status, 0) << listing.err.toStdString();
  // The first idiom is listed first because its last clear is the latest. Its explanation holds a
  // tab and a quote, so it is enclosed in quotes with each quote doubled.
  EXPECT_EQ(
      QString::fromUtf8(listing.out),
      QStringLiteral("安邦定国\tān bāng dìng guó\t2\t2026-12-01 08:00:00\t2026-12-02 08:00:00\t"
                     "\"使国家\t安定\"\"巩固\"\"\"\t2026-12-01 08:00:00\t\t\t0\t0\n"
                     "画龙点睛\thuà lóng diǎn jīng\t1\t2026-12-01 09:00:00\t2026-12-01 09:00:00\t点明要旨\t"
                     "2026-12-01 09:00:00\t\t\t0\t0\n"));

  const QString cards = temp.filePath("cards.tsv");
  const Outcome exported = RunJadeink(temp, {"--notebook-export", cards});
  ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
  const QList<QByteArray> lines = jadeink::testing::ReadFileBytes(cards).split('\n');
  // Splitting on '\n' gives 9 parts, the last one empty after the final newline.
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[3], "#deck:Jade Ink Board");
  // The card's back joins pinyin and explanation with <br>, quoted with doubled quotes for the
  // same reason, and ends with its tags.
  EXPECT_EQ(lines[6],
            QStringLiteral("安邦定国\t\"ān bāng dìng guó<br>使国家\t安定\"\"巩固\"\"\"\tjadeink jadeink::due")
                .toUtf8());
}

// The figures themselves are the store's tests'; here, that the command gives them as the JSON it
// promises, from the notebook of the user's folder.
TEST(NotebookProgram, PrintsTheStatisticsAsJson) {
  QTemporaryDir temp;
  // Without a notebook, met is 0 and retention is null, and reading leaves the user folder
  // untouched.
  const Outcome none = RunJadeink(temp, {"--stats"});
  ASSERT_EQ(none.status, 0) << none.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("share/jadeink"))) << "reading creates nothing";
  const QJsonObject empty = QJsonDocument::fromJson(none.out).object();
  EXPECT_EQ(empty["met"].toInt(-1), 0);
  EXPECT_TRUE(empty["retention"].toObject()["30"].isNull());

  WriteTwoEntries(temp);
  const Outcome stats = RunJadeink(temp, {"--stats"});
  ASSERT_EQ(stats.status, 0) << stats.err.toStdString();
  // The raw output is checked for its key order; QJsonObject::keys is sorted, so the next check
  // compares only the set of keys.
  EXPECT_TRUE(stats.out.startsWith("{\"met\":2,\"reviewed\":0,\"mature\":0,\"streak\":"))
      << stats.out.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(stats.out).object();
  EXPECT_EQ(json.keys(),
            (QStringList{"forecast", "mature", "met", "retention", "reviewed", "reviews_per_day", "streak"}));
  EXPECT_EQ(json["met"].toInt(), 2);
  EXPECT_EQ(json["reviewed"].toInt(), 0);
  EXPECT_EQ(json["streak"].toObject()["current"].toInt(-1), 0);
  const QJsonArray forecast = json["forecast"].toArray();
  const QJsonArray reviews = json["reviews_per_day"].toArray();
  // The forecast runs 30 days from today; reviews_per_day runs 30 days ending 29 days back.
  ASSERT_EQ(forecast.size(), 30);
  ASSERT_EQ(reviews.size(), 30);
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_EQ(forecast[0].toObject()["date"].toString(), today);
  EXPECT_EQ(forecast[0].toObject()["due"].toInt(), 2) << "both are new, so due today";
  EXPECT_EQ(forecast[1].toObject()["date"].toString(), QDate::currentDate().addDays(1).toString(Qt::ISODate));
  EXPECT_EQ(reviews[0].toObject().keys(), (QStringList{"again", "date", "easy", "good", "hard"}));
  EXPECT_EQ(reviews[29].toObject()["date"].toString(),
            QDate::currentDate().addDays(-29).toString(Qt::ISODate));
  // The retention windows' keys sort as strings, so "365" comes before "7".
  EXPECT_EQ(json["retention"].toObject().keys(), (QStringList{"30", "365", "7"}));
}

// The listing and the cards follow the script: the profile's, else the desktop's language. The
// notebook keeps its simplified key, so every script reads the same notebook.
TEST(NotebookProgram, ListsAndExportsInThePlayersScript) {
  QTemporaryDir temp;
  QDir().mkpath(temp.filePath("share/jadeink"));
  {
    auto opened = notebook::store::NotebookDatabase::Open(temp.filePath("share/jadeink/notebook.sqlite"));
    auto& database = *std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened);
    ASSERT_EQ(database.Record({"里应外合", "lǐ yìng wài hé", "外面攻打，里面接应。", 1}, 0), std::nullopt);
  }
  // Each run sets its own LANGUAGE and returns standard output, whatever the exit.
  auto run = [&temp](const char* language, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = UserFolders(temp);
    environment.insert("LANGUAGE", language);
    process.setProcessEnvironment(environment);
    process.start(JADEINK_EXECUTABLE, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  };
  // zh_TW gives the Taiwan forms, including the explanation text between tabs.
  EXPECT_TRUE(run("zh_TW", {"--notebook"}).startsWith(QString::fromUtf8("裡應外合\tlǐ yìng wài hé\t1\t")));
  EXPECT_TRUE(run("zh_TW", {"--notebook"})
                  .contains(QString::fromUtf8("\t應：接應；合：配合。外面攻打，裡面接應。\t")));
  // The first entry of the list is English, yet the Chinese entry after it still chooses the
  // script.
  EXPECT_TRUE(run("en:zh_MO", {"--notebook"}).startsWith(QString::fromUtf8("裏應外合\t")));
  EXPECT_TRUE(run("zh_SG", {"--notebook"}).startsWith(QString::fromUtf8("里应外合\t")));
  const QString cards = temp.filePath("cards.tsv");
  run("zh_HK", {"--notebook-export", cards});
  EXPECT_TRUE(jadeink::testing::ReadFileBytes(cards).contains(QString::fromUtf8("\n裏應外合\t").toUtf8()));

  QDir().mkpath(temp.filePath("config/JadeInkBoard"));
  jadeink::testing::WriteFileBytes(temp.filePath("config/JadeInkBoard/jadeink.ini"),
                                   "[JadeInkBoard]\nscript=simplified\n");
  // A script stored in the profile overrides LANGUAGE.
  EXPECT_TRUE(run("zh_TW", {"--notebook"}).startsWith(QString::fromUtf8("里应外合\t")));
}

TEST(NotebookProgram, CommandFailuresExitWithAMessageAndTouchNothing) {
  QTemporaryDir temp;
  const Outcome empty = RunJadeink(temp, {"--notebook"});
  // Without a notebook, the listing succeeds with empty output.
  EXPECT_EQ(empty.status, 0);
  EXPECT_TRUE(empty.out.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("share/jadeink"))) << "reading creates nothing";

  const QString path = temp.filePath("share/jadeink/notebook.sqlite");
  // A file that is not a database makes each command exit with 1 and name the file.
  jadeink::testing::WriteFileBytes(path, "not a database");
  for (const QStringList& arguments : {QStringList{"--notebook"}, QStringList{"--stats"},
                                       QStringList{"--notebook-export", temp.filePath("c.tsv")}}) {
    const Outcome broken = RunJadeink(temp, arguments);
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.err.contains(path)) << broken.err.toStdString();
  }
  // The broken file is left as it was, and the export creates no file.
  EXPECT_EQ(jadeink::testing::ReadFileBytes(path), QByteArray("not a database"));
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("c.tsv")));

  QFile::remove(path);
  // An export into a folder that does not exist fails with 1 and names the path.
  const Outcome unwritable = RunJadeink(temp, {"--notebook-export", temp.filePath("missing/c.tsv")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.err.contains("missing/c.tsv"));
  // A missing export path is a usage error, and exits with 2.
  EXPECT_EQ(RunJadeink(temp, {"--notebook-export"}).status, 2);
}

}  // namespace
}  // namespace jadeink::main
