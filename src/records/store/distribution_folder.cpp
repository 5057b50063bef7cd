// IsDistributionFolder: the folder's real path, links resolved, against /usr and /usr/local.
#include "records/store/distribution_folder.h"

#include <QFileInfo>

namespace jadeink::records::store {

bool IsDistributionFolder(const QString& folder) {
  QString path = QFileInfo(folder).canonicalFilePath();
  if (path.isEmpty()) path = QFileInfo(folder).absoluteFilePath();
  path += '/';
  return path.startsWith("/usr/") && !path.startsWith("/usr/local/");
}

}  // namespace jadeink::records::store
