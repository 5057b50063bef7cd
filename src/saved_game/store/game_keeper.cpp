// Reading, replacing and moving aside game.json.
#include "saved_game/store/game_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <string_view>
#include <variant>

#include "saved_game/game_text.h"
#include "storage/broken_file.h"
#include "storage/data_folder.h"
#include "storage/replace_file.h"
#include "texts/translate.h"

namespace jadeink::saved_game::store {
namespace {

// A saved game takes a few kilobytes; anything far larger is not one, and is not read into memory.
constexpr qint64 LargestGame = 1 << 20;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// The folder where a packaged game keeps its high scores, and the notebook beside them.
QString DefaultGameFolder() { return storage::DataFolder(); }

QString GamePath(const QString& folder) { return QDir(folder).filePath("game.json"); }

GameKeeper::GameKeeper(const QString& folder, const dictionary::IdiomTable& table, Notify notify, Today today)
    : folder_(folder),
      path_(GamePath(folder)),
      table_(table),
      notify_(std::move(notify)),
      today_(std::move(today)) {}

std::optional<engine::GameState> GameKeeper::Resume() {
  QFile file(path_);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    KeepUntouched(file.errorString());
    return std::nullopt;
  }
  const QByteArray bytes = file.read(LargestGame + 1);
  if (file.error() != QFileDevice::NoError) {
    KeepUntouched(file.errorString());
    return std::nullopt;
  }
  file.close();
  if (bytes.size() > LargestGame) {
    SetAside(QString::fromStdString(texts::Translate("SavedGame", "it is far too large for a game")));
    return std::nullopt;
  }
  auto read = ReadGame(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), table_);
  if (auto* state = std::get_if<engine::GameState>(&read)) return std::move(*state);
  SetAside(QString::fromStdString(std::get<std::string>(read)));
  return std::nullopt;
}

void GameKeeper::SetAside(const QString& reason) {
  const std::optional<QString> moved = storage::MoveBrokenAside(path_, today_());
  if (!moved) {
    KeepUntouched(reason);
    return;
  }
  Tell(QCoreApplication::translate("jadeink::saved_game",
                                   "上次的棋局 %1 无法继续（%2），已移到 %3，开始新游戏。")
           .arg(Native(path_), reason, Native(*moved)));
}

bool GameKeeper::Save(const engine::GameState& state) {
  if (untouchable_) return false;
  QDir().mkpath(folder_);  // when it cannot be made, the replacement says why
  QString reason;
  if (storage::ReplaceFile(path_, GameText(state, table_), reason)) {
    // The failure was told; so is its end, or the player would think every later turn lost too.
    if (saveFailing_)
      Tell(QCoreApplication::translate("jadeink::saved_game", "棋局又能保存了，已保存到 %1。")
               .arg(Native(path_)));
    saveFailing_ = false;
    return true;
  }
  if (!saveFailing_)
    Tell(QCoreApplication::translate("jadeink::saved_game", "棋局未能保存到 %1（%2），上次保存的棋局仍在。")
             .arg(Native(path_), reason));
  saveFailing_ = true;
  return false;
}

void GameKeeper::KeepUntouched(const QString& reason) {
  untouchable_ = true;
  Tell(
      QCoreApplication::translate("jadeink::saved_game", "上次的棋局 %1 无法读取（%2），本次游戏不保存棋局。")
          .arg(Native(path_), reason));
}

void GameKeeper::Tell(const QString& notice) {
  if (notify_) notify_(notice);
}

}  // namespace jadeink::saved_game::store
