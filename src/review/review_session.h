// One sitting of review, without a window: the due idioms in order, the repeats of those graded
// 重来, the idiom on show, the day's tally and the grades that can be taken back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "review/card.h"
#include "review/review_tally.h"
#include "review/written_grade.h"

namespace jadeink::review {

// Where grades are written (the notebook); the session itself keeps nothing on disk.
class GradeBook {
 public:
  virtual ~GradeBook() = default;
  // Writes the grade now; nothing when it could not be written.
  virtual std::optional<WrittenGrade> Grade(const std::string& idiom, review::Grade grade) = 0;
  // False when it could not be taken back.
  virtual bool TakeBack(const WrittenGrade& written) = 0;
};

// An idiom graded 重来 comes back once more at the end of the sitting, until graded otherwise;
// those repeats are practice and write nothing, so the schedule stays as the 重来 wrote it.
class ReviewSession {
 public:
  ReviewSession() = default;
  // The due idioms, most overdue first, and the tally of the reviews already made.
  ReviewSession(std::vector<std::string> due, ReviewTally tally);

  bool Done() const { return position_ >= queue_.size(); }
  // The idiom on show; only while not Done.
  const std::string& Current() const { return queue_[position_].Idiom; }
  bool CurrentIsRepeat() const { return !Done() && queue_[position_].Repeat; }
  // The idioms still to show, the one on show included.
  int Remaining() const { return static_cast<int>(queue_.size() - position_); }
  const ReviewTally& Tally() const { return tally_; }
  bool CanTakeBack() const { return !sitting_.empty(); }

  // Grades the idiom on show and moves to the next; false, with nothing changed, when the book
  // could not write it (or the session is done).
  bool GradeCurrent(GradeBook& book, Grade grade);
  // Takes back the sitting's last grade, showing its idiom again; false, with nothing changed, when
  // the book could not take it back (or nothing was graded).
  bool TakeBackLast(GradeBook& book);

 private:
  struct Turn {
    std::string Idiom;
    bool Repeat = false;
  };
  // What a grade wrote (nothing for a repeat) and whether it added a repeat.
  struct SittingGrade {
    std::optional<WrittenGrade> Written;
    bool AddedRepeat = false;
  };

  std::vector<Turn> queue_;
  std::size_t position_ = 0;
  std::vector<SittingGrade> sitting_;
  ReviewTally tally_;
};

}  // namespace jadeink::review
