// The checked, atomic replacement of a file.
#include "storage/replace_file.h"

#include <unistd.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "texts/translate.h"

namespace jadeink::storage {

// Unbuffered, so that a failing write (a full disk, a file size limit) shows in its own result:
// a buffered QSaveFile flushes only at commit, and a failure there went unnoticed, committing an
// empty file over the old one.
bool ReplaceFile(const QString& path, std::string_view bytes, QString& reason) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    reason = file.errorString();
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  const qint64 written = file.write(bytes.data(), size);
  if (written != size) {
    reason = written < 0 ? file.errorString()
                         : QString::fromStdString(texts::Filled(
                               texts::Translate("ReplaceFile", "only %1 of %2 bytes could be written"),
                               {std::to_string(written), std::to_string(size)}));
    file.cancelWriting();
    return false;
  }
  if (fsync(file.handle()) != 0) {
    reason = QString::fromLocal8Bit(std::strerror(errno));
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    reason = file.errorString();
    return false;
  }
  return true;
}

}  // namespace jadeink::storage
