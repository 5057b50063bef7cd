// Reads the reference fixture, skipping its comment lines.
#include "review/reference_reviews.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace jadeink::review {
namespace {

// Reads one tab-separated line: card, time, grade and due, then seven numbers. After the grade, >>
// stops at the tab, so ignore(1) drops it before the due field is read. The line is accepted only
// if no extraction failed and nothing but whitespace is left, so a line with an extra field counts
// as malformed.
bool ReadReview(const std::string& line, ReferenceReview& review) {
  std::istringstream fields(line);
  std::getline(fields, review.Card, '\t');
  std::getline(fields, review.Time, '\t');
  fields >> review.Grade;
  fields.ignore(1);
  std::getline(fields, review.Due, '\t');
  fields >> review.Stability >> review.Difficulty >> review.ScheduledDays >> review.ElapsedDays >>
      review.State >> review.Reps >> review.Lapses;
  return !fields.fail() && (fields >> std::ws).eof();
}

}  // namespace

// Line numbers count comment lines too, so messages point at the file's real lines. A file that
// cannot be opened still returns an empty list, which the caller's size check then fails.
std::vector<ReferenceReview> LoadReferenceReviews() {
  std::ifstream file(JADEINK_FSRS_REFERENCE);
  EXPECT_TRUE(file) << "cannot read " << JADEINK_FSRS_REFERENCE;
  std::vector<ReferenceReview> reviews;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.starts_with('#')) continue;
    ReferenceReview review;
    review.Line = number;
    if (ReadReview(line, review))
      reviews.push_back(review);
    else
      ADD_FAILURE() << JADEINK_FSRS_REFERENCE << ':' << number << ": malformed";
  }
  return reviews;
}

}  // namespace jadeink::review
