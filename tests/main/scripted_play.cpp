// The game's own windows playing by themselves, for the kill test: the built-in player's moves go
// through the board's pointer handlers and the list's bonus, and each idiom the notebook has
// recorded is printed once it is in the file ("recorded IDIOM TIMES"). It plays until killed, or
// for at most a few thousand steps.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <map>
#include <string>

#include "cli/selfplay_player.h"
#include "engine/types.h"
#include "main/startup.h"
#include "view/board_geometry.h"
#include "view/board_view.h"
#include "view/target_list.h"

namespace {

using namespace jadeink;

constexpr int MostSteps = 5000;

QPoint CellCentre(engine::CellIndex cell) { return view::CellSquare(cell).center(); }

// Press on the bead, move over the target, release: as the player's pointer does it.
void Play(main::MainWindow& window, const cli::PlayerChoice& choice) {
  if (const auto* move = std::get_if<cli::MoveChoice>(&choice)) {
    window.pb->pbMouseDown(CellCentre(move->from));
    window.pb->pbMouseMove(CellCentre(move->to));
    window.pb->pbMouseUp(CellCentre(move->to));
  } else {
    emit window.lb->BonusRequested(std::get<cli::BonusChoice>(choice).entry);
  }
}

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

}  // namespace

// Arguments: the folder for the program's files and records. The notebook goes to the user's
// data folder, as in play ($XDG_DATA_HOME).
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  main::MainWindow::Options options;
  options.Audio = false;
  options.FirstGameSeed = 7;
  options.ProgramFolder = (folder + '/').toStdString();
  options.Records = records::store::RecordPaths{folder + "/jadeink.ini", folder};
  main::MainWindow window(std::move(options));
  window.pb->SetPause([](int) {});
  // Nothing waits for a player: a ranking score at a game's end is entered under "佚名".
  window.Records().BeginTermination();
  window.show();
  while (!window.Running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!window.Notebook() || !window.Notebook()->Recording()) return 1;
  cli::SelfplayPlayer player(7);
  std::map<std::string, int> known;
  for (int step = 0; step < MostSteps; ++step) {
    if (const std::optional<cli::PlayerChoice> choice = player.Choose(window.Game())) {
      Play(window, *choice);
    } else {
      window.NewGame();
    }
    ReportRecorded(window, known);
  }
  return 0;
}
