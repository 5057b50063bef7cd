// The program's one set of records: the options and the high-score table, from start to exit.
#pragma once

#include <QString>
#include <cstdint>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "records/check_high_score.h"
#include "records/high_score_table.h"
#include "records/new_entries.h"
#include "records/preferences.h"
#include "records/store/high_score_file.h"

namespace jadeink::records::store {

// Where the records live; the defaults are the user's configuration and data folders.
struct RecordPaths {
  QString ProfilePath;
  QString FallbackFolder;
};
RecordPaths DefaultRecordPaths();

// Options and table are zero until LoadRecords. Once WriteChangesAtOnce is on, a new entry and a
// changed option are written the moment they are made, so that a kill loses neither; SaveRecords
// writes both again at exit. Once a termination has begun, scores are entered under "佚名" and
// nothing waits for the player.
class RecordKeeper {
 public:
  explicit RecordKeeper(RecordPaths paths = DefaultRecordPaths(), std::ostream& errors = std::cerr);

  // Reads the options and the table; exeFolder is the program's folder.
  void LoadRecords(const QString& exeFolder);
  // Writes the table, then the options, so that a problem with the profile never holds the
  // scores back. The table on disk is read again and this game's new entries are entered into
  // it, so that another game saved meanwhile loses nothing. Failures are reported on the error
  // stream and returned as reported; nothing when everything was saved. May run more than once.
  std::optional<std::string> SaveRecords();

  // Enters the score at the current level if it ranks, asking `names` for the name unless a
  // termination has begun, and saves the table at once when changes are written at once. False
  // when it does not rank, and for a call made while another is still waiting for its name (a
  // termination closing the dialog), so that no score goes in twice.
  bool CheckHighScore(std::int32_t score, NameEntry& names);

  // Off for a window that must leave no trace: then only SaveRecords writes.
  void WriteChangesAtOnce(bool on) { atOnce_ = on; }
  // Writes the options when changes are written at once; called after each change. A failure is
  // reported on the error stream; SaveRecords tries again at exit.
  void OptionsChanged();

  void BeginTermination() { terminating_ = true; }
  bool Terminating() const { return terminating_; }

  Preferences& Options() { return preferences_; }
  const Preferences& Options() const { return preferences_; }
  HighScoreTable& Table() { return table_; }
  const HighScoreTable& Table() const { return table_; }
  // The file the table is saved to; nothing before LoadRecords.
  std::optional<QString> HighScorePath() const;

 private:
  // Saves the table with this game's new entries, which then count as saved; a failure goes to
  // `failures`, and the entries wait for the next save.
  void SaveTable(std::ostream& failures);

  RecordPaths paths_;
  std::ostream& errors_;
  Preferences preferences_;
  HighScoreTable table_;
  std::optional<HighScoreFile> file_;
  // Entered since the last successful save, in the order of their entry.
  std::vector<NewEntry> newEntries_;
  bool terminating_ = false;
  bool checking_ = false;
  bool atOnce_ = false;
};

}  // namespace jadeink::records::store
