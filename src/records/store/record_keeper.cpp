// Loading, entering into and saving the program's records.
#include "records/store/record_keeper.h"

#include <sstream>

#include "records/store/profile_file.h"
#include "storage/data_folder.h"

namespace jadeink::records::store {

// The profile path comes from DefaultProfilePath; the fallback folder is the data folder that
// HighScoreFile is given alongside the program's folder.
RecordPaths DefaultRecordPaths() { return {DefaultProfilePath(), storage::DataFolder()}; }

RecordKeeper::RecordKeeper(RecordPaths paths, std::ostream& errors)
    : paths_(std::move(paths)), errors_(errors) {}

void RecordKeeper::LoadRecords(const QString& exeFolder) {
  preferences_ = LoadProfile(paths_.ProfilePath);
  // file_ exists only from here on, so SaveTable, OptionsChanged and HighScorePath do nothing
  // before LoadRecords.
  file_.emplace(exeFolder, paths_.FallbackFolder);
  table_ = file_->Load(errors_);
}

std::optional<std::string> RecordKeeper::SaveRecords() {
  std::ostringstream failures;
  SaveTable(failures);
  SaveProfile(paths_.ProfilePath, preferences_, failures);
  // Failures gather in a string stream so that they are both reported and returned; an empty text
  // means both saves succeeded.
  errors_ << failures.str() << std::flush;
  if (failures.str().empty()) return std::nullopt;
  return failures.str();
}

bool RecordKeeper::CheckHighScore(std::int32_t score, NameEntry& names) {
  if (checking_) return false;
  struct CheckingFlag {
    explicit CheckingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~CheckingFlag() { flag_ = false; }
    bool& flag_;
  } checking(checking_);
  AnonymousEntry anonymous;
  // The rank is taken before the entry is made, and the entry is then read back from that row.
  const std::optional<int> row = RankOf(table_, score);
  // Once termination has begun, the anonymous entry answers instead of `names`, so no dialog waits
  // for the player.
  if (!records::CheckHighScore(table_, score, preferences_.Level, terminating_ ? anonymous : names))
    return false;
  newEntries_.push_back(EntryOf(table_.Rows[static_cast<std::size_t>(*row)]));
  if (atOnce_) SaveTable(errors_);
  return true;
}

void RecordKeeper::OptionsChanged() {
  if (atOnce_ && file_) SaveProfile(paths_.ProfilePath, preferences_, errors_);
}

void RecordKeeper::SaveTable(std::ostream& failures) {
  if (!file_) return;
  const std::optional<HighScoreTable> saved = file_->Save(table_, newEntries_, failures);
  if (!saved) return;
  // On success the table read back from disk, with the new entries in it, replaces the one in
  // memory; on failure newEntries_ stay for the next save.
  table_ = *saved;
  newEntries_.clear();
}

std::optional<QString> RecordKeeper::HighScorePath() const {
  if (!file_) return std::nullopt;
  return file_->WritePath();
}

}  // namespace jadeink::records::store
