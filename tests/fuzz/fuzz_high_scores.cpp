// HIGH_SCO.DAT as a damaged or foreign file may hold it: read, shown, saved and read again.
#include <QDir>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "records/high_score_table.h"
#include "records/new_entries.h"
#include "records/row_text.h"
#include "records/store/high_score_file.h"
#include "records/table_check.h"

namespace {

using jadeink::records::HighScoreTable;
using jadeink::records::TableBytes;

bool Same(const HighScoreTable& a, const HighScoreTable& b) { return TableBytes(a) == TableBytes(b); }

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace records = jadeink::records;
  const std::string_view bytes = jadeink::fuzz::Bytes(data, size);
  // The reader keeps every byte it reads, and reads no more than one table.
  const std::string raw = TableBytes(records::TableFromBytes(bytes));
  FUZZ_CHECK(raw.size() == records::TableFileSize);
  FUZZ_CHECK(raw.compare(0, std::min(size, raw.size()), bytes.substr(0, raw.size())) == 0);
  const HighScoreTable table = records::LoadTable(bytes);
  for (const records::HighScoreEntry& row : table.Rows) {
    FUZZ_CHECK(row.PlayerName[records::NameLimit] == '\0');
    records::DisplayText(records::RowText(row));
  }
  FUZZ_CHECK(Same(records::LoadTable(TableBytes(table)), table));

  // The file itself: read, saved with this game's entry and read again, as a start and an exit do.
  // A file that cannot be a table is moved aside whole, said so once, and the built-in table used.
  const std::string folder = jadeink::fuzz::ScratchFolder() + "/high_scores";
  QDir(QString::fromStdString(folder)).removeRecursively();
  QDir().mkpath(QString::fromStdString(folder));
  jadeink::fuzz::WriteScratchFile(std::string("high_scores/") + records::store::HighScoreFileName, bytes);
  const records::store::HighScoreFile file(QString::fromStdString(folder),
                                           QString::fromStdString(folder + "/fallback"));
  const bool damaged = records::FindTableProblem(bytes).has_value();
  std::ostringstream errors;
  const HighScoreTable loaded = file.Load(errors);
  FUZZ_CHECK(Same(loaded, damaged ? records::LoadTable(std::nullopt) : table));
  FUZZ_CHECK(errors.str().empty() != damaged);
  const QStringList aside =
      QDir(QString::fromStdString(folder)).entryList({"HIGH_SCO.DAT.broken-*"}, QDir::Files);
  FUZZ_CHECK(aside.size() == (damaged ? 1 : 0));
  if (damaged) FUZZ_CHECK(FileBytes(folder + "/" + aside.front().toStdString()) == bytes);
  errors.str("");
  HighScoreTable expected = loaded;
  const std::array<records::NewEntry, 1> entries{records::NewEntry{.Score = 700, .Level = 2, .Name = "fuzz"}};
  records::EnterNewEntries(expected, entries);
  const std::optional<HighScoreTable> saved = file.Save(expected, entries, errors);
  FUZZ_CHECK(saved && Same(*saved, expected));
  FUZZ_CHECK(Same(file.Load(errors), expected));
  FUZZ_CHECK(errors.str().empty());
  return 0;
}
