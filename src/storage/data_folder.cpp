// The user's data folder of the game.
#include "storage/data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace jadeink::storage {

QString DataFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(DataFolderName);
}

}  // namespace jadeink::storage
