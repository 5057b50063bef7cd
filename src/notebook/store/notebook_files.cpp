// Writing the notebook's flash cards to a file, and its dates as text.
#include "notebook/store/notebook_files.h"

#include <QDateTime>
#include <QSaveFile>
#include <sstream>

#include "notebook/tsv.h"

namespace jadeink::notebook::store {

// fromMSecsSinceEpoch gives local time, so the text follows the machine's time zone.
std::string ListingDate(std::int64_t millisecondsSinceEpoch) {
  return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

std::optional<QString> ExportFlashCards(const QString& path, const std::vector<NotebookEntry>& entries,
                                        const QString& deck, std::int64_t now) {
  // The whole text is built in memory first, and the file is opened only to write it in one call.
  std::ostringstream cards;
  WriteFlashCards(cards, entries, deck.toStdString(), now);
  const std::string text = cards.str();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A short write cancels, so the target is never replaced by partial text. The reason is read
  // before cancelWriting runs.
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  // Only commit puts the new file in place; when it fails, any earlier file is left as it was.
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace jadeink::notebook::store
