// IsDistributionFolder: the folder's real path, links resolved, against /usr and /usr/local.
#include "storage/distribution_folder.h"

#include <QFileInfo>

namespace jadeink::storage {

bool IsDistributionFolder(const QString& folder) {
  QString path = QFileInfo(folder).canonicalFilePath();
  if (path.isEmpty()) path = QFileInfo(folder).absoluteFilePath();
  path += '/';
  return path.startsWith("/usr/") && !path.startsWith("/usr/local/");
}

}  // namespace jadeink::storage
