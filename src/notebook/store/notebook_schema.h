// The notebook file's schema, version by version, and the steps from one version to the next.
#pragma once

#include <QSqlQuery>
#include <cstdint>

namespace jadeink::notebook::store {

// The schema this program writes; a file of a later version is left alone.
inline constexpr int SchemaVersion = 3;

// Brings the schema of a file at `version` (0 for an empty file) up to SchemaVersion, inside the
// caller's transaction; false, with the query's error, at the first statement that fails. Every
// idiom a version-1 file holds becomes a new review card, due at once (`now`): since its last
// clearing, so that the idioms met longest ago come first.
bool UpgradeSchema(QSqlQuery& query, int version, std::int64_t now);

}  // namespace jadeink::notebook::store
