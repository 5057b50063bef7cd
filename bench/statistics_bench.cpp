// The statistics' figures over a notebook of about ten years of daily review (12,000 idioms,
// 200,000 reviews): the dialog opened to its first frame, and what `jadeink --stats` does.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <string>
#include <variant>

#include "first_frame.h"
#include "notebook/statistics/statistics_dialog.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_keeper.h"
#include "notebook/store/notebook_opening.h"
#include "notebook/study_figures_json.h"
#include "qt_application.h"
#include "review/card.h"

namespace {

using namespace jadeink;

constexpr int Idioms = 12'000;
constexpr int Reviews = 200'000;
constexpr int Days = 3'650;
// Noon of the notebook's last day, 2026-12-13 UTC.
constexpr std::int64_t Now = 20'800 * review::MillisecondsPerDay + 12 * 3'600'000LL;

// A small generator of our own, so that every run builds the same notebook.
struct Lcg {
  std::uint64_t state = 88172645463325252ULL;
  std::uint32_t Next(std::uint32_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>((state >> 33) % bound);
  }
};

// The schema made as the game makes it, then the cards and the log written in one transaction
// through a connection of its own (grading 200,000 reviews one by one would take minutes).
struct YearsOfReviews {
  YearsOfReviews() {
    bench::EnsureQtApplication();
    notebook::store::NotebookDatabase::Open(Path(), notebook::store::Access::Play, 0);
    {
      QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "bench");
      database.setDatabaseName(Path());
      database.open();
      QSqlQuery query(database);
      query.exec("BEGIN");
      WriteCards(query);
      WriteLog(query);
      query.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("bench");
  }

  QString Path() const { return folder.filePath("notebook.sqlite"); }

  void WriteCards(QSqlQuery& query) {
    query.prepare(
        "INSERT INTO idioms (idiom, pinyin, explanation, times, first_cleared, last_cleared, best_level, "
        "state,"
        " stability, difficulty, due, reps, lapses, last_review) VALUES (?, '', '', 1, 0, 0, 1, ?, ?, 5, ?, "
        "?, 0, ?)");
    for (int i = 0; i < Idioms; ++i) {
      const bool reviewed = i % 10 != 0;
      query.bindValue(0, QString("成语%1").arg(i));
      query.bindValue(1, reviewed ? 2 : 0);
      query.bindValue(2, reviewed ? 1.0 + random.Next(600) / 10.0 : 0.0);
      query.bindValue(3, static_cast<qlonglong>(Now + (static_cast<std::int64_t>(random.Next(90)) - 30) *
                                                          review::MillisecondsPerDay));
      query.bindValue(4, reviewed ? 1 + static_cast<int>(random.Next(30)) : 0);
      query.bindValue(5, reviewed ? QVariant(static_cast<qlonglong>(Now - review::MillisecondsPerDay))
                                  : QVariant(QMetaType::fromType<qlonglong>()));
      query.exec();
    }
  }

  // About 55 reviews a day, each day's within an evening hour, mostly graded Good.
  void WriteLog(QSqlQuery& query) {
    query.prepare(
        "INSERT INTO reviews (idiom, time, grade, elapsed_days, scheduled_days) VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < Reviews; ++i) {
      const std::int64_t day = 20'800 - Days + static_cast<std::int64_t>(i) * Days / Reviews;
      static constexpr int Grades[] = {1, 2, 3, 3, 3, 3, 3, 4};
      query.bindValue(0, QString("成语%1").arg(random.Next(Idioms)));
      query.bindValue(1, static_cast<qlonglong>(day * review::MillisecondsPerDay + 19 * 3'600'000LL +
                                                random.Next(3'600'000)));
      query.bindValue(2, Grades[random.Next(8)]);
      query.bindValue(3, static_cast<int>(random.Next(40)));
      query.bindValue(4, static_cast<int>(random.Next(60)));
      query.exec();
    }
  }

  QTemporaryDir folder;
  Lcg random;
};

YearsOfReviews& Notebook() {
  static YearsOfReviews notebook;
  return notebook;
}

// From the menu item to the first frame: every figure read through the keeper, the charts filled,
// shown and painted.
void BM_StatisticsOpenDialog(benchmark::State& state) {
  YearsOfReviews& years = Notebook();
  notebook::store::NotebookKeeper keeper(
      years.folder.path(), [] { return Now; }, nullptr);
  notebook::statistics::StatisticsDialog box;
  for (auto _ : state) {
    box.SetFigures(keeper.Statistics());
    bench::ShowFirstFrame(state, box);
  }
}
BENCHMARK(BM_StatisticsOpenDialog)->Unit(benchmark::kMillisecond);

// What `jadeink --stats` does once its application object exists: the file opened for reading,
// every figure read, the JSON written.
void BM_StatisticsCommand(benchmark::State& state) {
  YearsOfReviews& years = Notebook();
  std::size_t length = 0;
  for (auto _ : state) {
    const auto read = notebook::store::ReadStatistics(years.folder.path(), Now);
    length = notebook::StatisticsJson(std::get<notebook::StudyFigures>(read)).size();
  }
  state.counters["json_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_StatisticsCommand)->Unit(benchmark::kMillisecond);

// The same without the opening: the figures and the JSON alone, on a file already open, so that
// the opening's check of every page (PRAGMA quick_check, which grows with the file) shows apart.
void BM_StatisticsFiguresOfOpenFile(benchmark::State& state) {
  YearsOfReviews& years = Notebook();
  auto opened = notebook::store::NotebookDatabase::Open(years.Path(), notebook::store::Access::Read);
  auto& database = *std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened);
  for (auto _ : state) {
    const auto read = database.Statistics(Now);
    benchmark::DoNotOptimize(notebook::StatisticsJson(std::get<notebook::StudyFigures>(read)));
  }
}
BENCHMARK(BM_StatisticsFiguresOfOpenFile)->Unit(benchmark::kMillisecond);

}  // namespace
