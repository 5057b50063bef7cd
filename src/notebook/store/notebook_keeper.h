// The notebook of the game in play: each clearing recorded at once, problems told once.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dictionary/idiom_table.h"
#include "notebook/entry.h"
#include "notebook/store/notebook_database.h"

namespace jadeink::notebook::store {

// Milliseconds since the Unix epoch, by the system's clock.
std::int64_t SystemClock();

// Opens the notebook when made. Whatever keeps it from recording (at the opening or at a later
// clearing) is told to `notify` once, and the game plays on without it from then.
class NotebookKeeper {
 public:
  using Clock = std::function<std::int64_t()>;
  using Notify = std::function<void(const QString& notice)>;

  NotebookKeeper(const QString& folder, Clock clock, Notify notify);
  ~NotebookKeeper();

  bool Recording() const { return database_ != nullptr; }
  // Records the table's `record`, cleared at `level`.
  void Cleared(const dictionary::IdiomTable& table, int record, int level);
  // Most recent first; none without a notebook.
  std::vector<NotebookEntry> Entries();
  // The last thing told to the player; empty when there was nothing.
  const QString& Notice() const { return notice_; }

 private:
  void Tell(const QString& notice);

  Clock clock_;
  Notify notify_;
  std::unique_ptr<NotebookDatabase> database_;
  QString notice_;
};

}  // namespace jadeink::notebook::store
