// Saves HIGH_SCO.DAT in a loop: "records_save_loop FOLDER [ROUNDS]", until killed when no ROUNDS
// are given. Says "saving" once the file exists; exits with 1 at the first save that fails.
#include "records/store/save_loop.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "records/store/high_score_file.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: records_save_loop FOLDER [ROUNDS]\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const long rounds = argc == 3 ? std::atol(argv[2]) : -1;
  const jadeink::records::store::HighScoreFile file(folder, folder);
  for (long round = 0; round != rounds; ++round) {
    if (!file.Replace(jadeink::records::testing::SaveLoopTable(static_cast<int>(round % 2)), std::cerr))
      return 1;
    if (round == 0) {
      std::puts("saving");
      std::fflush(stdout);
    }
  }
  return 0;
}
