// The notebook file: one SQLite database, its versioned schema and the statements the game runs.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "notebook/entry.h"

namespace jadeink::notebook::store {

// The schema this program writes; a file of a later version is left alone.
inline constexpr int SchemaVersion = 1;

// Why a file could not be used.
enum class OpenFailure {
  Broken,        // not a database, damaged, unreadable, or another program's database
  Busy,          // locked by another program for longer than the wait
  NewerVersion,  // written by a later version of the game
  Other,
};

struct OpenProblem {
  OpenFailure Failure;
  QString Message;
};

// Opened in WAL mode with a busy wait, so that two running games share the file: each clearing is
// one short transaction, and a reader never blocks the writer.
class NotebookDatabase {
 public:
  // Opens the file at `path`, creating it and its schema when it does not exist.
  static std::variant<std::unique_ptr<NotebookDatabase>, OpenProblem> Open(const QString& path);
  ~NotebookDatabase();
  NotebookDatabase(const NotebookDatabase&) = delete;
  NotebookDatabase& operator=(const NotebookDatabase&) = delete;

  // Adds one clearing at `when` (milliseconds since the epoch) to its idiom's entry, starting the
  // entry at its first clearing; an error message when it was not written.
  std::optional<QString> Record(const ClearedIdiom& cleared, std::int64_t when);
  // Every entry, most recent first; an error message when the file cannot be read.
  std::variant<std::vector<NotebookEntry>, QString> Entries();

 private:
  explicit NotebookDatabase(const QString& path);
  std::optional<OpenProblem> Prepare();
  std::optional<OpenProblem> Judge();
  std::optional<OpenProblem> SetUpSchema();

  QString connection_;
  QSqlDatabase database_;
  std::optional<QSqlQuery> record_;
};

}  // namespace jadeink::notebook::store
