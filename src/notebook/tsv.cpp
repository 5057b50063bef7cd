// Tab-separated writing of the notebook, with quoting for the fields that need it.
#include "notebook/tsv.h"

#include <cstdio>

namespace jadeink::notebook {
namespace {

// Bytes are matched one at a time against ASCII values only, so multi-byte characters pass through
// unchanged, and line breaks become <br> so that each field stays on one line.
std::string Html(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    switch (byte) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '\n':
        escaped += "<br>";
        break;
      default:
        escaped += byte;
    }
  }
  return escaped;
}

// Two decimals are all a reader compares; a card never reviewed has no value yet.
std::string Measure(const review::Card& card, double value) {
  // A new card gets an empty column rather than a number.
  if (card.State == review::CardState::New) return std::string();
  char text[32];
  // Example: 3.14159 is written as "3.14".
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string TsvField(std::string_view text) {
  // Text without a tab, double quote or line break comes back unchanged. Otherwise each quote is
  // doubled and the whole is enclosed, so a"b becomes "a""b".
  if (text.find_first_of("\t\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char byte : text) {
    if (byte == '"') quoted += '"';
    quoted += byte;
  }
  return quoted + '"';
}

void WriteListing(std::ostream& out, const std::vector<NotebookEntry>& entries, const DateWriter& date) {
  for (const NotebookEntry& entry : entries) {
    // Dates go through the caller's DateWriter. Times, reps and lapses are plain numbers and are
    // never quoted.
    out << TsvField(entry.Idiom) << '\t' << TsvField(entry.Pinyin) << '\t' << entry.Times << '\t'
        << TsvField(date(entry.FirstCleared)) << '\t' << TsvField(date(entry.LastCleared)) << '\t'
        << TsvField(entry.Explanation) << '\t' << TsvField(date(entry.Card.Due)) << '\t'
        << Measure(entry.Card, entry.Card.Stability) << '\t' << Measure(entry.Card, entry.Card.Difficulty)
        << '\t' << entry.Card.Reps << '\t' << entry.Card.Lapses << '\n';
  }
}

void WriteFlashCards(std::ostream& out, const std::vector<NotebookEntry>& entries, std::string_view deck,
                     std::int64_t now) {
  // The deck name is written as given, without TsvField quoting.
  out << "#separator:tab\n#html:true\n#notetype:Basic\n#deck:" << deck
      << "\n#columns:Front\tBack\tTags\n#tags column:3\n";
  // Html runs before TsvField, so line breaks are already <br> and quoting is needed only for tabs
  // and quotes. The due tag is chosen by comparing Card.Due with now.
  for (const NotebookEntry& entry : entries)
    out << TsvField(Html(entry.Idiom)) << '\t'
        << TsvField(Html(entry.Pinyin) + "<br>" + Html(entry.Explanation)) << '\t'
        << (entry.Card.Due <= now ? "jadeink jadeink::due" : "jadeink jadeink::learned") << '\n';
}

}  // namespace jadeink::notebook
