// The notebook's figures: recording one clearing, opening the dialog on a full notebook, one
// search keystroke over it, one review graded, the due query and opening the review.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dictionary/gbk.h"
#include "dictionary/idiom_table.h"
#include "first_frame.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/entries_in_script.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_keeper.h"
#include "qt_application.h"
#include "review/card.h"
#include "support/shipped_table.h"

namespace {

using namespace jadeink;

notebook::ClearedIdiom Clearing(int record) {
  const dictionary::IdiomTable& table = testing::ShippedTable();
  return {*dictionary::GbkToUtf8(table.IdiomText(record)), *dictionary::GbkToUtf8(table.Pinyin(record)),
          *dictionary::GbkToUtf8(table.Explanation(record)), record % 3 + 1};
}

// A notebook in a folder of its own, holding every idiom of the table once `full`.
struct BenchNotebook {
  explicit BenchNotebook(bool full) {
    bench::EnsureQtApplication();
    auto opened = notebook::store::NotebookDatabase::Open(folder.filePath("notebook.sqlite"));
    database = std::move(std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened));
    for (int record = 0; full && record < testing::ShippedTable().RecordCount(); ++record)
      database->Record(Clearing(record), record);
  }
  QTemporaryDir folder;
  std::unique_ptr<notebook::store::NotebookDatabase> database;
};

std::vector<notebook::NotebookEntry> Entries(notebook::store::NotebookDatabase& database) {
  return std::get<std::vector<notebook::NotebookEntry>>(database.Entries());
}

// One clearing, as the vanish animation waits for it: the idioms come round again, so most
// clearings add to an entry, as in a long-kept notebook.
void BM_NotebookRecordClearing(benchmark::State& state) {
  BenchNotebook notebook(false);
  std::vector<notebook::ClearedIdiom> clearings;
  for (int record = 0; record < 500; ++record) clearings.push_back(Clearing(record * 23));
  std::int64_t time = 0;
  for (auto _ : state) {
    const auto failure =
        notebook.database->Record(clearings[static_cast<std::size_t>(time) % clearings.size()], time);
    benchmark::DoNotOptimize(failure);
    ++time;
  }
}
BENCHMARK(BM_NotebookRecordClearing)->Unit(benchmark::kMicrosecond);

// From the menu item to the first frame: read every entry, fill the dialog, show and paint it.
void BM_NotebookOpenDialogFull(benchmark::State& state) {
  BenchNotebook notebook(true);
  notebook::dialog::NotebookDialog box(testing::ShippedTable().RecordCount(), {});
  for (auto _ : state) {
    box.SetEntries(Entries(*notebook.database));
    bench::ShowFirstFrame(state, box);
  }
  state.counters["entries"] = static_cast<double>(Entries(*notebook.database).size());
}
BENCHMARK(BM_NotebookOpenDialogFull)->Unit(benchmark::kMillisecond);

// One keystroke in the search field over a full notebook, with the list repainted.
void BM_NotebookSearchKeystroke(benchmark::State& state) {
  BenchNotebook notebook(true);
  notebook::dialog::NotebookDialog box(testing::ShippedTable().RecordCount(), {});
  box.SetEntries(Entries(*notebook.database));
  box.show();
  QApplication::processEvents();
  auto* search = box.findChild<QLineEdit*>("searchEdit");
  bool longer = true;
  for (auto _ : state) {
    search->setText(longer ? QStringLiteral("yi") : QStringLiteral("y"));
    QApplication::processEvents();
    longer = !longer;
  }
}
BENCHMARK(BM_NotebookSearchKeystroke)->Unit(benchmark::kMillisecond);

// One review graded as the review dialog grades it: the card read, scheduled and written with its
// line of the log, in one transaction, over a full notebook.
void BM_NotebookGrade(benchmark::State& state) {
  BenchNotebook notebook(true);
  const dictionary::IdiomTable& table = testing::ShippedTable();
  std::vector<std::string> idioms;
  for (int record = 0; record < table.RecordCount(); record += 7) idioms.push_back(Clearing(record).Idiom);
  std::int64_t time = table.RecordCount();
  for (auto _ : state) {
    const auto written = notebook.database->Grade(idioms[static_cast<std::size_t>(time) % idioms.size()],
                                                  review::Grade::Good, time);
    benchmark::DoNotOptimize(written);
    time += review::MillisecondsPerDay;
  }
}
BENCHMARK(BM_NotebookGrade)->Unit(benchmark::kMicrosecond);

// Each card of a review sitting shown in the player's script, as the window's review writes it:
// one lookup in the index of the table's idioms built when the dialog was made.
void BM_ReviewEntryWritten(benchmark::State& state) {
  const notebook::EntryScriptWriter writer(testing::ShippedScripts(), dictionary::Script::Taiwan);
  notebook::NotebookEntry entry;
  entry.Idiom = "千钧一发";
  for (auto _ : state) benchmark::DoNotOptimize(writer.Written(entry));
}
BENCHMARK(BM_ReviewEntryWritten)->Unit(benchmark::kMicrosecond);

// The due query over a full notebook in which every card is due, as after the upgrade of a
// notebook kept for years.
void BM_NotebookDueIdioms(benchmark::State& state) {
  BenchNotebook notebook(true);
  const std::int64_t now = testing::ShippedTable().RecordCount();
  std::size_t due = 0;
  for (auto _ : state) {
    const auto idioms = notebook.database->DueIdioms(now);
    due = std::get<std::vector<notebook::store::DueIdiom>>(idioms).size();
  }
  state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(BM_NotebookDueIdioms)->Unit(benchmark::kMillisecond);

// From the menu item to the first frame of the review over a full notebook in which every card
// is due: the due query, the log's days and the first idiom's entry read, the idiom shown and
// painted.
void BM_ReviewOpenDialogFull(benchmark::State& state) {
  BenchNotebook notebook(true);
  notebook.database.reset();  // the keeper opens the file as the game does
  const std::int64_t now = testing::ShippedTable().RecordCount();
  notebook::store::NotebookKeeper keeper(
      notebook.folder.path(), [now] { return now; }, nullptr);
  notebook::dialog::ReviewDialog box;
  for (auto _ : state) {
    box.Start(&keeper);
    bench::ShowFirstFrame(state, box);
  }
  state.counters["due"] = static_cast<double>(keeper.DueIdioms().size());
}
BENCHMARK(BM_ReviewOpenDialogFull)->Unit(benchmark::kMillisecond);

}  // namespace
