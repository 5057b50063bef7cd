// One game per user: a second start brings the running game's window to the front instead.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

class QLocalSocket;

namespace jadeink::main {

// The user's runtime folder (XDG_RUNTIME_DIR), where the lock and the socket live.
QString DefaultRuntimeFolder();

// Two games on one user's files would each resume the same game and overwrite the other's turns.
// The game holds a lock in the runtime folder while it runs and listens on a local socket beside
// it; a later start that finds the lock held asks the running game, through the socket, to show
// its window, and ends. A lock left by a game that died is taken over; where no lock can be made
// at all (a full or read-only runtime folder), the game runs unguarded.
class GameInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    First,         // this process is the game: it holds the lock and listens
    AskedToShow,   // another game runs and has brought its window to the front
    NotReachable,  // another game holds the lock but did not show its window
  };
  // Brings the game's window to the front; false where it has none to show (it is closing).
  using ShowWindow = std::function<bool()>;

  explicit GameInstance(const QString& folder = DefaultRuntimeFolder());

  Outcome Claim();
  // What the game does when a later start asks for its window; until it is set, nothing is shown.
  void AnswerWith(ShowWindow showWindow) { showWindow_ = std::move(showWindow); }

 private:
  bool AskRunningGame() const;
  void Listen();
  void Answer(QLocalSocket& peer, QByteArray& received);

  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
  ShowWindow showWindow_;
};

}  // namespace jadeink::main
