// HIGH_SCO.DAT: beside the program, or in the user's data folder when the program's folder is read-only.
#pragma once

#include <QString>
#include <ostream>

#include "records/high_score_table.h"

namespace jadeink::records::store {

inline constexpr char HighScoreFileName[] = "HIGH_SCO.DAT";

// The user's data folder (QStandardPaths::AppDataLocation).
QString DefaultFallbackFolder();

// Where the table is read from and saved to. An installed program cannot write its own folder,
// so its scores go to the fallback folder instead, and are read back from there: a table in
// either place is found, the one that will be written first.
class HighScoreFile {
 public:
  // Both folders with or without a trailing separator.
  HighScoreFile(const QString& exeFolder, const QString& fallbackFolder);

  // The loaded table: the file's first 920 bytes, or the built-in table when no file can be read.
  HighScoreTable Load() const;
  // Replaces the file atomically: a crash during the save leaves the old table or the new one.
  // A failure is reported on `errors`, and the old file stays; false then.
  bool Save(const HighScoreTable& table, std::ostream& errors) const;

  const QString& WritePath() const { return writePath_; }

 private:
  QString writePath_;
  QString otherPath_;
};

}  // namespace jadeink::records::store
