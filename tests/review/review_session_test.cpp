// A review sitting without a window: its order, the repeats of 重来, take-backs, and a book that
// cannot write.
#include "review/review_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jadeink::review {
namespace {

// Remembers what was written; refuses to write or take back while `failing`.
class FakeBook : public GradeBook {
 public:
  // The count of written grades serves as the review id, 1 for the first and 2 for the second, and
  // TakeBack matches it against that count.
  std::optional<WrittenGrade> Grade(const std::string& idiom, review::Grade grade) override {
    if (failing) return std::nullopt;
    written.push_back(idiom + ":" + std::to_string(static_cast<int>(grade)));
    return WrittenGrade{idiom, {}, {}, static_cast<std::int64_t>(written.size())};
  }
  // Only the newest written grade can be taken back, because its id must equal the current count.
  // Taking grades back in any other order fails.
  bool TakeBack(const WrittenGrade& grade) override {
    if (failing || written.empty() || grade.ReviewId != static_cast<std::int64_t>(written.size()))
      return false;
    written.pop_back();
    return true;
  }

  // While set, both Grade and TakeBack refuse and change nothing.
  bool failing = false;
  // Each entry is "idiom:grade", in the order it was written.
  std::vector<std::string> written;
};

// Again on the first idiom writes it with grade 1 and queues a repeat after the second idiom. Good
// writes the second idiom with grade 3. The repeat graded Again is written nowhere but comes back
// once more, and Easy then closes it with no write either. So two writes reach the book: Today
// goes from the given 1 to 3, and four days before today make a run of 5.
TEST(ReviewSession, RepeatsAgainAtTheEndWritingItOnceAndTakesBackLastFirst) {
  FakeBook book;
  ReviewSession session({"一心一意", "安邦定国"}, {.Today = 1, .RunBeforeToday = 4});
  EXPECT_EQ(session.Remaining(), 2);
  EXPECT_FALSE(session.CanTakeBack());

  ASSERT_TRUE(session.GradeCurrent(book, Grade::Again));
  ASSERT_TRUE(session.GradeCurrent(book, Grade::Good));
  EXPECT_EQ(session.Current(), "一心一意");
  EXPECT_TRUE(session.CurrentIsRepeat());
  ASSERT_TRUE(session.GradeCurrent(book, Grade::Again));  // practice: written nowhere, comes back again
  ASSERT_TRUE(session.GradeCurrent(book, Grade::Easy));
  EXPECT_TRUE(session.Done());
  EXPECT_EQ(book.written, (std::vector<std::string>{"一心一意:1", "安邦定国:3"}));
  EXPECT_EQ(session.Tally().Today, 3);
  EXPECT_EQ(session.Tally().DaysInARow(), 5);

  // Back to the start: each repeat leaves with the grade that added it.
  for (int grades = 4; grades > 0; --grades) ASSERT_TRUE(session.TakeBackLast(book)) << grades;
  // All four gradings have been undone, so a fifth take-back has nothing left and fails. The
  // queue, the repeat flag and the tally are back where they started.
  EXPECT_FALSE(session.TakeBackLast(book));
  EXPECT_EQ(session.Current(), "一心一意");
  EXPECT_FALSE(session.CurrentIsRepeat());
  EXPECT_EQ(session.Remaining(), 2);
  EXPECT_TRUE(book.written.empty());
  EXPECT_EQ(session.Tally().Today, 1);
}

// The default tally starts Today at 0. A refused grade leaves the queue and the take-back history
// untouched. After one written grade, a take-back that the book refuses also changes nothing, so
// the session stays done and counts 1.
TEST(ReviewSession, ABookThatCannotWriteChangesNothing) {
  FakeBook book;
  ReviewSession session({"画龙点睛"}, {});
  book.failing = true;
  EXPECT_FALSE(session.GradeCurrent(book, Grade::Good));
  EXPECT_EQ(session.Remaining(), 1);
  EXPECT_FALSE(session.CanTakeBack());

  book.failing = false;
  ASSERT_TRUE(session.GradeCurrent(book, Grade::Good));
  book.failing = true;
  EXPECT_FALSE(session.TakeBackLast(book));
  EXPECT_TRUE(session.Done());
  EXPECT_EQ(session.Tally().Today, 1);
  EXPECT_FALSE(session.GradeCurrent(book, Grade::Good));  // nothing left to grade
}

// These are the day lists of the ReviewDays cases, and DaysInARow agrees with CurrentRun on each
// of them, including the clock set back to day 103.
TEST(ReviewTally, CountsTodayAndTheDaysInARow) {
  using Days = std::vector<ReviewDay>;
  const struct {
    const char* name;
    Days days;
    int today;
    int inARow;
  } cases[] = {
      {"none", {}, 0, 0},
      {"today and the two days before", {{100, 2}, {99, 1}, {98, 4}, {96, 1}}, 2, 3},
      {"not yet today", {{99, 1}, {98, 1}}, 0, 2},
      {"a gap yesterday", {{100, 1}, {98, 1}}, 1, 1},
      {"a clock set back", {{103, 5}, {100, 1}, {99, 1}}, 1, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const ReviewTally tally = TallyReviews(test.days, 100);
    EXPECT_EQ(tally.Today, test.today);
    EXPECT_EQ(tally.DaysInARow(), test.inARow);
  }
}

}  // namespace
}  // namespace jadeink::review
