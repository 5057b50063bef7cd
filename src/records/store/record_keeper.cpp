// Loading, entering into and saving the program's records.
#include "records/store/record_keeper.h"

#include "records/store/profile_file.h"

namespace jadeink::records::store {

RecordPaths DefaultRecordPaths() { return {DefaultProfilePath(), DefaultFallbackFolder()}; }

RecordKeeper::RecordKeeper(RecordPaths paths, std::ostream& errors)
    : paths_(std::move(paths)), errors_(errors) {}

void RecordKeeper::LoadRecords(const QString& exeFolder) {
  preferences_ = LoadProfile(paths_.ProfilePath);
  file_.emplace(exeFolder, paths_.FallbackFolder);
  table_ = file_->Load();
}

void RecordKeeper::SaveRecords() {
  SaveProfile(paths_.ProfilePath, preferences_, errors_);
  if (file_) file_->Save(table_, errors_);
}

bool RecordKeeper::CheckHighScore(std::int32_t score, NameEntry& names) {
  if (checking_) return false;
  struct CheckingFlag {
    explicit CheckingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~CheckingFlag() { flag_ = false; }
    bool& flag_;
  } checking(checking_);
  AnonymousEntry anonymous;
  return records::CheckHighScore(table_, score, preferences_.Level, terminating_ ? anonymous : names);
}

std::optional<QString> RecordKeeper::HighScorePath() const {
  if (!file_) return std::nullopt;
  return file_->WritePath();
}

}  // namespace jadeink::records::store
