// Replacing a file's contents so that no failure or crash can leave it empty or half written.
#pragma once

#include <QString>
#include <string_view>

namespace jadeink::storage {

// Writes `bytes` to a temporary file beside `path`, checks every write and the flush to disk,
// and only then puts it in the file's place. On any failure the old file stays as it was, the
// temporary file goes, `reason` says why, and the result is false.
bool ReplaceFile(const QString& path, std::string_view bytes, QString& reason);

}  // namespace jadeink::storage
