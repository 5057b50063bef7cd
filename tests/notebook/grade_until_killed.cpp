// Grades reviews one after another until it is killed, saying after each grade that it was written,
// for the test that kills a process in the middle of grading.
#include <QCoreApplication>
#include <cstdio>
#include <variant>

#include "notebook/store/notebook_database.h"

int main(int argc, char** argv) {
  using namespace jadeink;
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  auto opened = notebook::store::NotebookDatabase::Open(QString::fromLocal8Bit(argv[1]));
  auto* database = std::get_if<std::unique_ptr<notebook::store::NotebookDatabase>>(&opened);
  if (!database) return 1;
  const char* const idioms[] = {"安邦定国", "一心一意", "画龙点睛"};
  std::int64_t time = 1'800'000'000'000;
  for (const char* idiom : idioms)
    if ((*database)->Record({idiom, "", "", 1}, time)) return 1;
  for (int n = 0;; ++n) {
    time += review::MillisecondsPerDay;
    const char* idiom = idioms[n % 3];
    const auto written = (*database)->Grade(idiom, static_cast<review::Grade>(n % 4 + 1), time);
    const auto* grade = std::get_if<review::WrittenGrade>(&written);
    if (!grade) return 1;
    std::printf("graded %s %d\n", idiom, grade->After.Card.Reps);
    std::fflush(stdout);
  }
}
