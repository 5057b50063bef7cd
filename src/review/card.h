// One idiom's review card: its memory state and when it is due, and the four grades of a review.
#pragma once

#include <cstdint>
#include <optional>

namespace jadeink::review {

// Times are milliseconds since the Unix epoch, as in the notebook.
inline constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;

// The values are the ones stored in the notebook and written in review logs.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Without same-day learning steps a reviewed card goes straight to Review; Learning and
// Relearning are kept because the notebook stores them and reviews them like Review.
enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct Card {
  CardState State = CardState::New;
  double Stability = 0;   // days until recall falls to 90%; 0 for a new card
  double Difficulty = 0;  // 1 to 10; 0 for a new card
  std::int64_t Due = 0;
  int Reps = 0;
  int Lapses = 0;  // times a card under review was graded Again
  std::optional<std::int64_t> LastReview;

  friend bool operator==(const Card&, const Card&) = default;
};

// A card never reviewed, due at once.
inline Card NewCard(std::int64_t now) {
  Card card;
  card.Due = now;
  return card;
}

}  // namespace jadeink::review
