// The notebook: its search, pinyin keys, orders and TSV over whatever entries a file may hold, and
// a damaged notebook file through the opening path, which must move it aside whole.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "notebook/entry.h"
#include "notebook/notebook_search.h"
#include "notebook/pinyin_key.h"
#include "notebook/sort_order.h"
#include "notebook/store/notebook_opening.h"
#include "notebook/study_figures.h"
#include "notebook/study_figures_json.h"
#include "notebook/tsv.h"

namespace {

namespace notebook = jadeink::notebook;
using notebook::NotebookEntry;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Any bytes as a number, large ones and negative ones included.
std::int64_t Number(std::string_view text) {
  std::uint64_t value = 0;
  for (const char byte : text) value = value * 31 + static_cast<unsigned char>(byte);
  return static_cast<std::int64_t>(value);
}

// One entry per line; its fields separated by tabs: idiom, pinyin, explanation, then numbers. A
// line repeating an earlier line's idiom is left out: the notebook keeps one entry per idiom.
std::vector<NotebookEntry> EntriesOf(std::string_view bytes) {
  std::vector<NotebookEntry> entries;
  std::set<std::string_view> idioms;
  for (const std::string_view line : Split(bytes, '\n')) {
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (!idioms.insert(fields[0]).second) continue;
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : ""; };
    entries.push_back({.Idiom = std::string(field(0)),
                       .Pinyin = std::string(field(1)),
                       .Explanation = std::string(field(2)),
                       .Times = static_cast<int>(Number(field(3))),
                       .FirstCleared = Number(field(4)),
                       .LastCleared = Number(field(5)),
                       .BestLevel = static_cast<int>(Number(field(6)))});
  }
  return entries;
}

// The records of TSV text as a spreadsheet reads them back: tabs between fields, line feeds
// between records, a field in double quotes holding anything, a doubled quote in it one quote.
std::vector<std::vector<std::string>> ReadTsv(std::string_view text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string& field = records.back().back();
    if (text[at] == '"' && field.empty()) {
      for (++at; at < text.size() && !(text[at] == '"' && (at + 1 == text.size() || text[at + 1] != '"'));
           ++at) {
        if (text[at] == '"') ++at;
        field += text[at];
      }
    } else if (text[at] == '\t') {
      records.back().emplace_back();
    } else if (text[at] == '\n') {
      records.emplace_back(1);
    } else {
      field += text[at];
    }
  }
  records.pop_back();  // after the last line feed
  return records;
}

std::string Listing(const std::vector<NotebookEntry>& entries) {
  std::ostringstream out;
  notebook::WriteListing(out, entries, [](std::int64_t time) { return std::to_string(time); });
  return out.str();
}

void CheckListing(const std::vector<NotebookEntry>& entries) {
  const auto records = ReadTsv(Listing(entries));
  FUZZ_CHECK(records.size() == entries.size());
  for (std::size_t at = 0; at < entries.size(); ++at) {
    FUZZ_CHECK(records[at].size() == 11);
    FUZZ_CHECK(records[at][0] == entries[at].Idiom && records[at][1] == entries[at].Pinyin &&
               records[at][5] == entries[at].Explanation);
  }
  std::ostringstream cards;
  notebook::WriteFlashCards(cards, entries, "deck", 0);
  const auto cardRecords = ReadTsv(cards.str());
  constexpr std::size_t HeaderLines = 6;
  FUZZ_CHECK(cardRecords.size() == entries.size() + HeaderLines);
  for (std::size_t at = 0; at < entries.size(); ++at) FUZZ_CHECK(cardRecords[at + HeaderLines].size() == 3);
}

void CheckSearch(const std::vector<NotebookEntry>& entries, std::string_view query) {
  const notebook::NotebookSearch search(entries);
  FUZZ_CHECK(search.Find("").size() == entries.size());
  const std::vector<std::size_t> found = search.Find(query);
  FUZZ_CHECK(std::is_sorted(found.begin(), found.end()) &&
             std::adjacent_find(found.begin(), found.end()) == found.end());
  FUZZ_CHECK(found.empty() || found.back() < entries.size());
  // An entry is found by its own pinyin typed without tones.
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const std::string typed = notebook::TonelessPinyin(entries[at].Pinyin);
    FUZZ_CHECK(notebook::TonelessPinyin(entries[at].Pinyin, true).size() >= typed.size());
    if (typed.empty()) continue;
    const std::vector<std::size_t> mine = search.Find(typed);
    FUZZ_CHECK(std::find(mine.begin(), mine.end(), at) != mine.end());
  }
}

// Every order is total: the same entries in another order sort the same.
void CheckOrders(std::vector<NotebookEntry> entries) {
  for (const notebook::SortOrder order : {notebook::SortOrder::MostRecent, notebook::SortOrder::MostCleared,
                                          notebook::SortOrder::Pinyin, notebook::SortOrder::Due}) {
    std::vector<NotebookEntry> reversed(entries.rbegin(), entries.rend());
    notebook::SortEntries(entries, order);
    notebook::SortEntries(reversed, order);
    FUZZ_CHECK(Listing(entries) == Listing(reversed));
  }
}

void CheckEntries(const std::vector<NotebookEntry>& entries, std::string_view query) {
  CheckSearch(entries, query);
  CheckOrders(entries);
  CheckListing(entries);
}

std::string FileBytes(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An idiom dealt at a time is left out of the due idioms to deal from that time on, and stays among
// those to review. A file claiming the notebook's version without its columns may refuse either.
void CheckDealing(notebook::store::NotebookDatabase& database, const std::string& idiom) {
  constexpr std::int64_t Now = 1'765'627'200'000;
  using Due = std::variant<std::vector<notebook::store::DueIdiom>, QString>;
  const auto listed = [&idiom](const Due& due) -> std::optional<bool> {
    const auto* idioms = std::get_if<std::vector<notebook::store::DueIdiom>>(&due);
    if (idioms == nullptr) return std::nullopt;
    return std::any_of(idioms->begin(), idioms->end(), [&](const auto& one) { return one.Idiom == idiom; });
  };
  const std::optional<bool> due = listed(database.DueIdioms(Now));
  if (database.MarkDealt({idiom}, Now)) return;
  FUZZ_CHECK(listed(database.DueIdioms(Now, Now)) != std::optional<bool>(true));
  FUZZ_CHECK(listed(database.DueIdioms(Now)) == due);
}

// The commands' readers (--notebook, --stats) check no page before they read: whatever the file
// holds, they give what they read or a reason, and figures that can be written out.
void CheckReaders(const QString& folder) {
  const auto entries = notebook::store::ReadNotebook(folder);
  if (const auto* read = std::get_if<std::vector<NotebookEntry>>(&entries)) CheckEntries(*read, "a");
  const auto figures = notebook::store::ReadStatistics(folder, 1'765'627'200'000);
  if (const auto* read = std::get_if<notebook::StudyFigures>(&figures)) {
    FUZZ_CHECK(read->Reviewed <= read->Met && read->Mature <= read->Met);
    notebook::StatisticsJson(*read);
  } else {
    FUZZ_CHECK(!std::get<QString>(figures).isEmpty());
  }
}

// The bytes as the notebook file: read by the commands, then opened, or moved aside whole and a new
// notebook started; the entries of a file that opens go through the same checks.
void CheckOpening(std::string_view bytes) {
  const QString folder = QString::fromStdString(jadeink::fuzz::ScratchFolder() + "/notebook");
  const auto freshFile = [&] {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    jadeink::fuzz::WriteScratchFile("notebook/notebook.sqlite", bytes);
  };
  const QString path = notebook::store::NotebookPath(folder);
  freshFile();
  CheckReaders(folder);
  freshFile();
  const notebook::store::OpenedNotebook opened =
      notebook::store::OpenNotebook(folder, QDate(2026, 12, 13), 1'765'627'200'000);
  const QStringList broken = QDir(folder).entryList({"notebook.sqlite.broken-*"}, QDir::Files);
  if (opened.Database && broken.isEmpty()) {
    // A notebook that could not be upgraded is kept for reading, said so, and left as it was.
    FUZZ_CHECK(opened.Notice.isEmpty() == opened.Database->Writable());
    if (!opened.Database->Writable()) FUZZ_CHECK(FileBytes(path) == bytes);
    const auto entries = opened.Database->Entries();
    if (const auto* read = std::get_if<std::vector<NotebookEntry>>(&entries)) {
      CheckEntries(*read, "a");
      if (opened.Database->Writable() && !read->empty()) CheckDealing(*opened.Database, read->front().Idiom);
    }
    return;
  }
  FUZZ_CHECK(!opened.Notice.isEmpty());
  // Whatever could not be opened is still there: moved aside byte for byte, or left in place with
  // every page as it was. SQLite may have rewritten the 100-byte file header of a file it could
  // open (its change counter, the journal mode set on opening) before the game refused it.
  if (!broken.isEmpty()) {
    FUZZ_CHECK(FileBytes(QDir(folder).filePath(broken.front())) == bytes);
  } else {
    constexpr std::size_t HeaderSize = 100;
    const std::string left = FileBytes(path);
    FUZZ_CHECK(
        left.size() == bytes.size() &&
        (left.size() <= HeaderSize || std::string_view(left).substr(HeaderSize) == bytes.substr(HeaderSize)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication* const application = new QCoreApplication(*argc, *argv);
  return application != nullptr ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = jadeink::fuzz::Bytes(data, size);
  const std::vector<NotebookEntry> entries = EntriesOf(bytes);
  CheckEntries(entries, entries.back().Pinyin);
  CheckEntries(entries, entries.front().Idiom);
  // Opening a notebook takes tens of milliseconds. SQLite reads nothing of a file that does not
  // begin with its own signature, so only short ones of those are worth that time.
  if (bytes.starts_with("SQLite") || size < 64) CheckOpening(bytes);
  return 0;
}
