// Turns SIGTERM, SIGINT, SIGHUP and the end of the desktop session into one Qt signal.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;
class QWidget;

namespace jadeink::main {

// At most one exists at a time. A signal only writes a byte into a pipe; the event loop reads
// it and emits Requested() on the window's thread, where saving is safe. After the first
// request the signals take their default action again, so that a second Ctrl+C ends a program
// that no longer responds.
class TerminationWatcher : public QObject {
  Q_OBJECT

 public:
  explicit TerminationWatcher(QObject* parent = nullptr);
  ~TerminationWatcher() override;

 signals:
  // Emitted once, for the first request.
  void Requested();

 private:
  void Request();
  void RestoreSignals();

  std::array<int, 2> pipe_{-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  std::array<struct sigaction, 3> previous_{};
  bool signalsInstalled_ = false;
  bool requested_ = false;
};

// The main window's answer to Requested(), once the records' keeper knows that the program is
// ending (so that no dialog waits for the player from now on): the modal dialogs open now close,
// and `mainWindow` closes once their loops have returned, so that its close runs the high-score
// check (which enters a ranking score under "佚名"), or keeps the game for the next run, and the
// program ends normally, saving on the way.
void EndForTermination(QWidget& mainWindow);

}  // namespace jadeink::main
