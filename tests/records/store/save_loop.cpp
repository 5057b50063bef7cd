// Saves HIGH_SCO.DAT in a loop until killed: "records_save_loop FOLDER". Says "saving" once the file exists.
#include "records/store/save_loop.h"

#include <cstdio>
#include <iostream>

#include "records/store/high_score_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: records_save_loop FOLDER\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const jadeink::records::store::HighScoreFile file(folder, folder);
  for (long round = 0;; ++round) {
    if (!file.Save(jadeink::records::testing::SaveLoopTable(static_cast<int>(round % 2)), std::cerr))
      return 1;
    if (round == 0) {
      std::puts("saving");
      std::fflush(stdout);
    }
  }
}
