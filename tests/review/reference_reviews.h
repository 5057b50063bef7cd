// The reviews of tests/review/fsrs_reference.tsv, as the reference implementation scheduled them.
#pragma once

#include <string>
#include <vector>

namespace jadeink::review {

struct ReferenceReview {
  int Line = 0;  // in the fixture, for the failure messages
  std::string Card;
  std::string Time;
  int Grade = 0;
  std::string Due;
  double Stability = 0;
  double Difficulty = 0;
  int ScheduledDays = 0;
  int ElapsedDays = 0;
  int State = 0;
  int Reps = 0;
  int Lapses = 0;
};

// Every review of the fixture in its order (a card's reviews in time order); fails the test
// that calls it when the file cannot be read or a line is malformed.
std::vector<ReferenceReview> LoadReferenceReviews();

}  // namespace jadeink::review
