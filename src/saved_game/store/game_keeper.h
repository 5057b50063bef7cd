// The game in progress kept between runs in game.json: read once at the start, replaced whole after
// every change, and a file that cannot serve moved aside rather than lost.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "dictionary/idiom_table.h"
#include "engine/game_state.h"

namespace jadeink::saved_game::store {

// The user's data folder for the game, $XDG_DATA_HOME/jadeink (~/.local/share/jadeink).
QString DefaultGameFolder();
QString GamePath(const QString& folder);

// Whatever keeps the game from being resumed or kept is told to `notify` once: a broken file at
// the start, and a failing save until a save succeeds again, which is told too. Play goes on in
// every case.
class GameKeeper {
 public:
  using Notify = std::function<void(const QString& notice)>;
  using Today = std::function<QDate()>;

  GameKeeper(const QString& folder, const dictionary::IdiomTable& table, Notify notify,
             Today today = &QDate::currentDate);

  // The saved game, ready to play on; nothing when there is none. A file that cannot be read as a
  // game (damaged, cut short, of a later format, or an impossible game) is moved aside as
  // "game.json.broken-<date>" and nothing is resumed. One that cannot be read or moved at all
  // stays where it is, and this keeper saves nothing over it.
  std::optional<engine::GameState> Resume();
  // Replaces the file with `state`: a temporary file beside it, written, flushed to disk and then
  // renamed over it, so that a crash or another game saving at once leaves one whole game. A
  // failure leaves the last good file. False when nothing was written.
  bool Save(const engine::GameState& state);

  const QString& Path() const { return path_; }

 private:
  void Tell(const QString& notice);
  // Moves the file aside and tells why; when it cannot be moved it stays untouched.
  void SetAside(const QString& reason);
  // The file stays as it is for the rest of the run; the reason is told.
  void KeepUntouched(const QString& reason);

  QString folder_;
  QString path_;
  const dictionary::IdiomTable& table_;
  Notify notify_;
  Today today_;
  bool untouchable_ = false;
  bool saveFailing_ = false;
};

}  // namespace jadeink::saved_game::store
