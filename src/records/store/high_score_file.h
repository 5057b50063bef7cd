// HIGH_SCO.DAT: beside the program, or in the user's data folder when it cannot be kept there.
#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "records/high_score_table.h"
#include "records/new_entries.h"

namespace jadeink::records::store {

inline constexpr char HighScoreFileName[] = "HIGH_SCO.DAT";
// What a read of the file found. A file that exists but cannot be read is not absent: the
// table in it is somebody's, and must not be replaced by one that never saw it. A file read whole
// that cannot be a table (FindTableProblem) is Damaged: it is moved aside, never read as scores.
struct TableFileRead {
  enum class State { Absent, Read, Unreadable, Damaged };
  State state = State::Absent;
  std::string bytes;
  // Why an existing file could not be read, or cannot be a table.
  QString reason;
};
TableFileRead ReadTableFile(const QString& path);

// Where the table is read from and saved to. It is kept beside the program when the file there
// can be read and replaced, and the program is not a packaged one under /usr (which only the
// package manager writes); otherwise (an installed program, a file the user cannot read) in the
// data folder, silently, which is then the only place written. The data folder is read only in
// that case; while it holds no table yet, the one beside the program (a shipped table) is read
// instead.
class HighScoreFile {
 public:
  // Both folders with or without a trailing separator.
  HighScoreFile(const QString& exeFolder, const QString& fallbackFolder);

  // The file's table, or the built-in table when there is no file. A file that exists but
  // cannot be read is reported on `errors` and left as it is; a damaged one is moved aside as
  // "HIGH_SCO.DAT.broken-<date>" and reported (left as it is when it cannot be moved).
  HighScoreTable Load(std::ostream& errors) const;
  // Under the file's lock, reads the table on disk again, enters `entries` (this game's new
  // scores) into it by the ranking rule and replaces the file with the result, so that a game
  // saved meanwhile keeps its entries; a file that is absent now, or damaged and moved aside,
  // receives `current`. Returns the table written. A file that cannot be read, or is damaged and
  // cannot be moved, is left as it is; that and every other failure
  // is reported on `errors`, the old file stays, and nothing is returned.
  std::optional<HighScoreTable> Save(const HighScoreTable& current, std::span<const NewEntry> entries,
                                     std::ostream& errors) const;
  // Replaces the file with `table` atomically, without reading it first. A failure is reported
  // on `errors`, and the old file stays; false then.
  bool Replace(const HighScoreTable& table, std::ostream& errors) const;

  const QString& WritePath() const { return writePath_; }

 private:
  // Moves the damaged file at writePath_ aside for Load and says so on `errors`; when it cannot
  // be moved, `own` becomes Unreadable with the reason, and false.
  bool SetAsideOnLoad(TableFileRead& own, std::ostream& errors) const;
  // Moves the damaged file at writePath_ aside for Save and says so on `errors`; false, said
  // too, when it cannot be moved.
  bool SetAsideOnSave(const TableFileRead& onDisk, std::ostream& errors) const;
  // The table beside the program, where it stands in for an absent own file.
  std::optional<HighScoreTable> BesideTable(const TableFileRead& own, std::ostream& errors) const;

  QString writePath_;
  // The file beside the program when the table is kept in the data folder; empty otherwise.
  QString besidePath_;
};

}  // namespace jadeink::records::store
