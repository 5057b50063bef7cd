// Moving a broken file aside under a free, dated name.
#include "storage/broken_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace jadeink::storage {
namespace {

// A name is taken if the file itself exists, or any companion suffix added to it exists. This
// keeps the moved file and every companion from landing on an earlier one.
bool Taken(const QString& name, const QStringList& companions) {
  return QFileInfo::exists(name) ||
         std::any_of(companions.begin(), companions.end(),
                     [&](const QString& suffix) { return QFileInfo::exists(name + suffix); });
}

// Tries the dated base first, then base-2, base-3 and so on, up to the first name that is wholly
// free.
QString BrokenName(const QString& path, const QDate& today, const QStringList& companions) {
  const QString base = path + ".broken-" + today.toString(Qt::ISODate);
  QString name = base;
  for (int n = 2; Taken(name, companions); ++n) name = base + '-' + QString::number(n);
  return name;
}

}  // namespace

std::optional<QString> MoveBrokenAside(const QString& path, const QDate& today,
                                       const QStringList& companions) {
  const QString target = BrokenName(path, today, companions);
  // Only the main file's rename decides the result. Companions that do not exist are skipped, and
  // a failed companion rename is ignored.
  if (!QDir().rename(path, target)) return std::nullopt;
  for (const QString& suffix : companions)
    if (QFileInfo::exists(path + suffix)) QDir().rename(path + suffix, target + suffix);
  return target;
}

}  // namespace jadeink::storage
