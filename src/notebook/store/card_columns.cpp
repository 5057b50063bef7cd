// The card's columns: one order for reading and writing, so that the two cannot drift apart.
#include "notebook/store/card_columns.h"

#include <QVariant>

namespace jadeink::notebook::store {

// A version-2 file reads the real columns. An older one gets constants in the same seven
// positions, with last_cleared as the due time and NULL as the last review, so CardAt reads both
// alike.
QString CardColumns(int version) {
  return version >= 2 ? QStringLiteral("state, stability, difficulty, due, reps, lapses, last_review")
                      : QStringLiteral("0, 0, 0, last_cleared, 0, 0, NULL");
}

// Reads by position from first to first + 6, in the order CardColumns lists. Only a non-NULL
// last_review sets LastReview.
review::Card CardAt(const QSqlQuery& query, int first) {
  review::Card card;
  card.State = static_cast<review::CardState>(query.value(first).toInt());
  card.Stability = query.value(first + 1).toDouble();
  card.Difficulty = query.value(first + 2).toDouble();
  card.Due = query.value(first + 3).toLongLong();
  card.Reps = query.value(first + 4).toInt();
  card.Lapses = query.value(first + 5).toInt();
  if (!query.value(first + 6).isNull()) card.LastReview = query.value(first + 6).toLongLong();
  return card;
}

QVariantList CardValues(const review::Card& card) {
  // An unset LastReview is bound as a null of type qlonglong, so the column gets NULL and CardAt
  // reads it back unset.
  const QVariant lastReview = card.LastReview ? QVariant(static_cast<qlonglong>(*card.LastReview))
                                              : QVariant(QMetaType::fromType<qlonglong>());
  return {static_cast<int>(card.State),
          card.Stability,
          card.Difficulty,
          static_cast<qlonglong>(card.Due),
          card.Reps,
          card.Lapses,
          lastReview};
}

}  // namespace jadeink::notebook::store
