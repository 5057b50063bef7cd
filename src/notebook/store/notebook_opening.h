// Where the notebook lives, and what becomes of a file that cannot serve as one.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "notebook/entry.h"
#include "notebook/store/notebook_database.h"

namespace jadeink::notebook::store {

// The user's data folder for the game: $XDG_DATA_HOME/jadeink (~/.local/share/jadeink).
QString DefaultNotebookFolder();
QString NotebookPath(const QString& folder);

struct OpenedNotebook {
  std::unique_ptr<NotebookDatabase> Database;  // none: the game plays on without a notebook; one
                                               // not Writable() is there to be read
  QString Notice;                              // what to tell the player once; empty when all is well
};

// Opens the notebook for play, making the folder and the file as needed. A file that is not a
// notebook, or cannot be opened, is moved aside as "notebook.sqlite.broken-<date>" (with its
// journal files; never deleted, never over an earlier one) and a new notebook is started. A folder
// that cannot be written, a file another program holds, or one of a later version: no notebook.
// A notebook of an earlier version is upgraded at `now`; when that fails it stays as it was and
// is opened for reading alone.
OpenedNotebook OpenNotebook(const QString& folder, const QDate& today, std::int64_t now);

// The entries for reading, most recent first, without creating, upgrading or moving anything: none when
// there is no notebook yet; the reason when the file cannot be read.
std::variant<std::vector<NotebookEntry>, QString> ReadNotebook(const QString& folder);

// The statistics at `now` for reading, likewise: empty ones when there is no notebook yet.
std::variant<StudyFigures, QString> ReadStatistics(const QString& folder, std::int64_t now);

}  // namespace jadeink::notebook::store
