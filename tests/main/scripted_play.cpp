// The game's own windows playing by themselves, for the kill test: the built-in player's moves go
// through the board's pointer handlers and the list's bonus, and each idiom the notebook has
// recorded is printed once it is in the file ("recorded IDIOM TIMES"). It plays until killed, or
// for at most a few thousand steps.
//
// With "--keep-game" it plays for the kill test of the game kept between runs instead: the game is
// kept in the user's data folder as in play, and resumed from there at the start. The board is
// printed ("board ...", see board_line.h) once the game is dealt or resumed and after each step, and
// each step waits for a line on standard input; the program ends when the input does.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "cli/selfplay_player.h"
#include "main/board_line.h"
#include "main/player_input.h"
#include "main/startup.h"
#include "saved_game/store/game_keeper.h"
#include "view/turn_playback.h"

namespace {

using namespace jadeink;

constexpr int MostSteps = 5000;

// Prints the entries whose count has grown since the last call.
void ReportRecorded(main::MainWindow& window, std::map<std::string, int>& known) {
  for (const notebook::NotebookEntry& entry : window.Notebook()->Entries()) {
    int& times = known[entry.Idiom];
    if (entry.Times == times) continue;
    times = entry.Times;
    std::printf("recorded %s %d\n", entry.Idiom.c_str(), entry.Times);
    std::fflush(stdout);
  }
}

// The next step of `player`, or a new game when it can take this one no further.
void Step(main::MainWindow& window, cli::SelfplayPlayer& player) {
  if (const std::optional<cli::PlayerChoice> choice = player.Choose(window.Game())) {
    main::testing::PlayAsThePlayer(window, *choice);
  } else {
    window.NewGame();
  }
}

int PlayForTheNotebook(main::MainWindow& window, cli::SelfplayPlayer& player) {
  if (!window.Notebook() || !window.Notebook()->Recording()) return 1;
  std::map<std::string, int> known;
  for (int step = 0; step < MostSteps; ++step) {
    Step(window, player);
    ReportRecorded(window, known);
  }
  return 0;
}

void PrintBoard(main::MainWindow& window) {
  std::printf("%s\n", main::testing::BoardLine(window.Game().State.Board).c_str());
  std::fflush(stdout);
}

int PlayStepByStep(main::MainWindow& window, cli::SelfplayPlayer& player) {
  PrintBoard(window);
  for (std::string line; std::getline(std::cin, line);) {
    Step(window, player);
    PrintBoard(window);
  }
  return 0;
}

}  // namespace

// Arguments: the folder for the program's files and records, and "--keep-game" or nothing. The
// notebook and the kept game go to the user's data folder, as in play ($XDG_DATA_HOME).
int main(int argc, char** argv) {
  const bool keepGame = argc == 3 && std::string(argv[2]) == "--keep-game";
  if (argc != 2 && !keepGame) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  main::MainWindow::Options options;
  options.Audio = false;
  options.FirstGameSeed = 7;
  options.ProgramFolder = (folder + '/').toStdString();
  options.Records = records::store::RecordPaths{folder + "/jadeink.ini", folder};
  if (keepGame) options.GameFolder = saved_game::store::DefaultGameFolder();
  main::MainWindow window(std::move(options));
  window.Playback().SetPause([](int) {});
  // Nothing waits for a player: a ranking score at a game's end is entered under "佚名".
  window.BeginTermination();
  window.show();
  while (!window.Running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  cli::SelfplayPlayer player(7);
  return keepGame ? PlayStepByStep(window, player) : PlayForTheNotebook(window, player);
}
