// The notebook's schema: version 1 kept the clearings; version 2 adds each idiom's review card
// and the log of its reviews; version 3 when each idiom was last dealt onto the board. A new file is made as
// version 1 and upgraded, so that a new notebook and an upgraded one are the same.
#include "notebook/store/notebook_schema.h"

#include <QVariant>

namespace jadeink::notebook::store {
namespace {

constexpr const char* Version1[] = {
    "CREATE TABLE idioms ("
    " idiom TEXT PRIMARY KEY NOT NULL,"
    " pinyin TEXT NOT NULL,"
    " explanation TEXT NOT NULL,"
    " times INTEGER NOT NULL,"
    " first_cleared INTEGER NOT NULL,"
    " last_cleared INTEGER NOT NULL,"
    " best_level INTEGER NOT NULL) WITHOUT ROWID",
};

// The card's columns follow review::Card: state 0 new, 1 learning, 2 review, 3 relearning;
// stability and difficulty 0 until the first review; last_review NULL until then.
constexpr const char* Version2[] = {
    "ALTER TABLE idioms ADD COLUMN state INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN stability REAL NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN difficulty REAL NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN due INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN reps INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN lapses INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE idioms ADD COLUMN last_review INTEGER",
    "UPDATE idioms SET due = min(last_cleared, :now)",
    "CREATE INDEX idioms_due ON idioms (due)",
    // Every grade, so that a schedule can always be computed again from the log.
    "CREATE TABLE reviews ("
    " id INTEGER PRIMARY KEY,"
    " idiom TEXT NOT NULL,"
    " time INTEGER NOT NULL,"
    " grade INTEGER NOT NULL,"
    " elapsed_days INTEGER NOT NULL,"
    " scheduled_days INTEGER NOT NULL)",
    "CREATE INDEX reviews_idiom ON reviews (idiom, time)",
    "CREATE INDEX reviews_time ON reviews (time)",
};

// NULL until the idiom is first dealt as a due idiom, so that one is dealt at most once a day.
constexpr const char* Version3[] = {
    "ALTER TABLE idioms ADD COLUMN last_dealt INTEGER",
};

template <std::size_t N>
bool RunAll(QSqlQuery& query, const char* const (&statements)[N], std::int64_t now) {
  for (const char* statement : statements) {
    if (!query.prepare(statement)) return false;
    if (QString(statement).contains(":now")) query.bindValue(":now", static_cast<qlonglong>(now));
    if (!query.exec()) return false;
  }
  return true;
}

}  // namespace

bool UpgradeSchema(QSqlQuery& query, int version, std::int64_t now) {
  if (version < 1 && !(RunAll(query, Version1, now) && query.exec("PRAGMA user_version=1"))) return false;
  if (version < 2 && !(RunAll(query, Version2, now) && query.exec("PRAGMA user_version=2"))) return false;
  if (version < 3 && !(RunAll(query, Version3, now) && query.exec("PRAGMA user_version=3"))) return false;
  return true;
}

}  // namespace jadeink::notebook::store
