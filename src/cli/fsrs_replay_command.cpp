// --fsrs-replay: reads a review log line by line, schedules each card as the game does, and
// prints the whole result only when every line was good.
#include "cli/fsrs_replay_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "review/iso_time.h"
#include "review/scheduler.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

using texts::Translate;

// Card is never empty once ParseLine built it. Grade takes the digit of the log's third field.
struct LogLine {
  std::string Card;
  std::int64_t Time = 0;
  review::Grade Grade = review::Grade::Again;
};

// Splits on every tab and keeps empty fields. "a\t\tb" gives three fields, the middle one empty, a
// line without tabs gives one field, and a trailing tab adds an empty last field. With tab at
// npos, substr takes the rest of the line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Continuation bytes 0x80–0xBF, the overlong two-byte leads 0xC0 and 0xC1, and leads from 0xF5
    // up all get length 0 and fail.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = i + 1; k < i + length; ++k)
      if ((byte(k) & 0xC0) != 0x80) return false;
    // The second byte bounds what the lead allows. After E0 it must be at least A0 (else
    // overlong), after ED below A0 (else a surrogate, e.g. ED A0 80 would be U+D800), after F0 at
    // least 90 (overlong), and after F4 below 90 (past U+10FFFF).
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))
      return false;
    i += length;
  }
  return true;
}

// The line's review, or the reason it is not one.
std::variant<LogLine, std::string> ParseLine(std::string_view line) {
  if (!IsUtf8(line)) return Translate("FsrsReplayCommand", "the line is not UTF-8");
  const std::vector<std::string_view> fields = Fields(line);
  // Only the card field is checked for emptiness here; an empty time or grade fails its own check
  // below.
  if (fields.size() != 3 || fields[0].empty())
    return Translate("FsrsReplayCommand", "needs three fields separated by tabs: card, time, grade");
  const std::optional<std::int64_t> time = review::ParseIsoTime(fields[1]);
  if (!time)
    return texts::Filled(
        Translate("FsrsReplayCommand",
                  "\"%1\" is not an ISO-8601 time with its zone, such as 2026-03-01T08:00:00Z"),
        {fields[1]});
  // Exactly one character from 1 to 4: "10", "0" and "3 " are all rejected.
  if (fields[2].size() != 1 || fields[2][0] < '1' || fields[2][0] > '4')
    return texts::Filled(
        Translate("FsrsReplayCommand", "the grade \"%1\" is not 1 (again), 2 (hard), 3 (good) or 4 (easy)"),
        {fields[2]});
  // The digit's value becomes the grade, so "3" gives Grade 3.
  return LogLine{std::string(fields[0]), *time, static_cast<review::Grade>(fields[2][0] - '0')};
}

// The shortest text that reads back as the same number.
std::string Number(double value) {
  // A shortest round-trip double needs at most 24 characters, so 32 holds any value.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

using Cards = std::map<std::string, review::Card, std::less<>>;

// Schedules the review of its card (a new one at its first review) and writes its line; the
// reason when the log goes back in time for the card.
std::optional<std::string> Replay(const LogLine& review, Cards& cards, std::ostream& result) {
  // try_emplace creates the card as new at its first review only. Later lines find the stored card
  // and the new one built for the call is dropped.
  review::Card& card = cards.try_emplace(review.Card, review::NewCard(review.Time)).first->second;
  // Only a strictly earlier time fails; a review at the same time as the previous one is accepted.
  if (card.LastReview && review.Time < *card.LastReview)
    return Translate("FsrsReplayCommand", "the time is before the card's previous review");
  const review::ReviewOutcome outcome = review::ReviewCard(card, review.Time, review.Grade);
  // Writes the scheduled card back into the map, so the card's next line continues from this
  // review.
  card = outcome.Card;
  result << review.Card << '\t' << review::FormatIsoTime(card.Due) << '\t' << Number(card.Stability) << '\t'
         << Number(card.Difficulty) << '\t' << outcome.ScheduledDays << '\n';
  return std::nullopt;
}

}  // namespace

// Reviews are written to `result` and only reach `out` at the end, so a bad line late in the log
// leaves out empty.
int ReplayReviews(std::istream& log, const std::string& source, std::ostream& out, std::ostream& err) {
  Cards cards;
  std::ostringstream result;
  std::string line;
  // number counts every line read, skipped empty lines included, so error messages give the line's
  // place in the file.
  for (int number = 1; std::getline(log, line); ++number) {
    // Logs written with CRLF line ends read the same as with LF.
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const auto parsed = ParseLine(line);
    const LogLine* review = std::get_if<LogLine>(&parsed);
    // A parse failure and a replay failure share one path: the first fault stops the whole replay.
    const std::optional<std::string> fault =
        review ? Replay(*review, cards, result) : std::get<std::string>(parsed);
    if (fault) {
      err << "jadeink: " << source << ':' << number << ": " << *fault << '\n';
      return ExitUsage;
    }
  }
  // getline ends at end of file with failbit, which is expected; only badbit means the reading
  // itself failed.
  if (log.bad()) {
    err << "jadeink: " << texts::Filled(Translate("FsrsReplayCommand", "cannot read %1"), {source}) << '\n';
    return 1;
  }
  out << result.str();
  return 0;
}

CommandRunner DeclareFsrsReplay(CLI::App& app) {
  auto path = std::make_shared<std::string>();
  app.add_option("--fsrs-replay", *path,
                 Translate("FsrsReplayCommand", "a review log: card, ISO-8601 time and grade 1-4 per line"))
      ->required()
      ->type_name("FILE");
  return [path](CommandContext& context) {
    // Opened in binary so line ends arrive unchanged on every platform and the CR check above
    // handles them alike.
    std::ifstream log(*path, std::ios::binary);
    if (!log) {
      context.err << "jadeink: " << texts::Filled(Translate("FsrsReplayCommand", "cannot read %1"), {*path})
                  << '\n';
      // An unreadable file gives status 1, whereas bad contents give ExitUsage.
      return 1;
    }
    return ReplayReviews(log, *path, context.out, context.err);
  };
}

}  // namespace jadeink::cli
