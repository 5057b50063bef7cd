// What becomes of a file the game keeps that can no longer serve: it is kept, never deleted.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace jadeink::storage {

// Moves `path` aside as "<path>.broken-<date>", then "-2", "-3", ... on later breaks of the same
// day, never over an earlier one. Each of `companions` (suffixes of files that belong to it, such
// as a database's journals) goes along under the same name with its suffix, and must be free too.
// Returns the new name, or nothing when the file could not be moved.
std::optional<QString> MoveBrokenAside(const QString& path, const QDate& today,
                                       const QStringList& companions = {});

}  // namespace jadeink::storage
