// A notebook keeper whose clock stands at a fixed noon and which keeps what it tells the player.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "notebook/store/notebook_keeper.h"

namespace jadeink::testing {

// 2026-12-13 at noon, local time.
inline const std::int64_t Noon = QDateTime(QDate(2026, 12, 13), QTime(12, 0)).toMSecsSinceEpoch();

struct Keeper {
  explicit Keeper(const QString& folder)
      : keeper(
            folder, [] { return Noon; }, [this](const QString& notice) { notices.append(notice); }) {}
  QStringList notices;
  notebook::store::NotebookKeeper keeper;
};

}  // namespace jadeink::testing
