// One statement prepared, bound and run, as the notebook's queries do it.
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

namespace jadeink::notebook::store {

// Prepares the statement, binds the values in order and runs it; the error when any step fails.
inline std::optional<QString> Run(QSqlQuery& query, const QString& statement, const QVariantList& values) {
  if (!query.prepare(statement)) return query.lastError().text();
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
  if (!query.exec()) return query.lastError().text();
  return std::nullopt;
}

}  // namespace jadeink::notebook::store
