// A review card's columns in the notebook's idioms table, read and written.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "review/card.h"

namespace jadeink::notebook::store {

// The card's seven columns for a SELECT, in the order CardAt reads them: state, stability,
// difficulty, due, reps, lapses, last_review. A version-1 file has none; its idioms read as the
// new cards the upgrade would make, due since their last clearing.
QString CardColumns(int version);

// The card whose seven columns start at `first` in the query's current row.
review::Card CardAt(const QSqlQuery& query, int first);

// The card's seven values, in that order, for a statement's placeholders.
QVariantList CardValues(const review::Card& card);

}  // namespace jadeink::notebook::store
