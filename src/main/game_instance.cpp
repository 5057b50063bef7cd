// The running game's lock and socket, and a later start's request to show its window.
#include "main/game_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace jadeink::main {
namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShownAnswer[] = "shown\n";
// How long a later start waits for a game that holds the lock but may still be starting to listen,
// and then for its answer, which a starting game gives only once its window is up.
constexpr int ListenWaitMs = 3000;
constexpr int AnswerWaitMs = 10000;
constexpr int RetryMs = 100;
// A request may arrive in pieces; a peer that sends this much without it asks for nothing.
constexpr qsizetype MaxRequestBytes = 256;

}  // namespace

QString DefaultRuntimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

GameInstance::GameInstance(const QString& folder)
    : socketPath_(QDir(folder).filePath("jadeink.socket")), lock_(QDir(folder).filePath("jadeink.lock")) {
  // A lock is never too old while its game runs; one whose process has died is taken over anyway.
  lock_.setStaleLockTime(0);
}

GameInstance::Outcome GameInstance::Claim() {
  QDir().mkpath(QFileInfo(socketPath_).absolutePath());
  if (lock_.tryLock()) {
    Listen();
    return Outcome::First;
  }
  // A runtime folder that takes no lock (full, read-only) guards nothing: the game runs all the same.
  if (lock_.error() != QLockFile::LockFailedError) return Outcome::First;
  return AskRunningGame() ? Outcome::AskedToShow : Outcome::NotReachable;
}

// Under the lock no other game listens here, so a socket file left by a game that died can go.
void GameInstance::Listen() {
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
      auto received = std::make_shared<QByteArray>();
      connect(peer, &QLocalSocket::readyRead, peer, [this, peer, received] { Answer(*peer, *received); });
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
  });
  server_.listen(socketPath_);
}

// The answer tells the later start whether the window came to the front; the connection closes
// once it has been written. What a local peer sends is kept, at most MaxRequestBytes of it, until
// it holds the request, since one write of the peer may arrive in several reads here. It is only
// searched for the fixed request word (QByteArray::contains), never parsed: no length, field or
// number is read from it, which is why this reader of outside bytes has no fuzz target.
void GameInstance::Answer(QLocalSocket& peer, QByteArray& received) {
  received += peer.read(MaxRequestBytes + 1 - received.size());
  const bool requested = received.contains(ShowRequest);
  if (!requested && received.size() <= MaxRequestBytes) return;  // the rest is still on its way
  if (requested && showWindow_ && showWindow_()) peer.write(ShownAnswer);
  peer.disconnectFromServer();
}

// The running game may still be starting: it takes the lock before it listens.
bool GameInstance::AskRunningGame() const {
  for (int waited = 0; waited < ListenWaitMs; waited += RetryMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(RetryMs)) {
      socket.write(ShowRequest);
      return socket.waitForBytesWritten(AnswerWaitMs) && socket.waitForReadyRead(AnswerWaitMs) &&
             socket.readAll().contains(ShownAnswer);
    }
    QThread::msleep(RetryMs);
  }
  return false;
}

}  // namespace jadeink::main
