// A sitting's queue, repeats and take-backs.
#include "review/review_session.h"

#include <algorithm>
#include <utility>

namespace jadeink::review {

ReviewSession::ReviewSession(std::vector<std::string> due, ReviewTally tally) : tally_(tally) {
  queue_.reserve(due.size());
  for (std::string& idiom : due) queue_.push_back({std::move(idiom), false});
}

bool ReviewSession::GradeCurrent(GradeBook& book, Grade grade) {
  if (Done()) return false;
  const Turn turn = queue_[position_];
  SittingGrade graded;
  if (!turn.Repeat) {
    graded.Written = book.Grade(turn.Idiom, grade);
    if (!graded.Written) return false;
    ++tally_.Today;
  }
  graded.AddedRepeat = grade == Grade::Again;
  if (graded.AddedRepeat) queue_.push_back({turn.Idiom, true});
  sitting_.push_back(std::move(graded));
  ++position_;
  return true;
}

// Grades are taken back last first, so a repeat the last grade added is still the queue's last.
bool ReviewSession::TakeBackLast(GradeBook& book) {
  if (sitting_.empty()) return false;
  const SittingGrade& last = sitting_.back();
  if (last.Written && !book.TakeBack(*last.Written)) return false;
  if (last.AddedRepeat) queue_.pop_back();
  if (last.Written) tally_.Today = std::max(0, tally_.Today - 1);
  // Grades advance one idiom each, so the last grade's idiom is the one before this.
  --position_;
  sitting_.pop_back();
  return true;
}

}  // namespace jadeink::review
