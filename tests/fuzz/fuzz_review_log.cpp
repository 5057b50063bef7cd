// The review log that --fsrs-replay reads: any bytes give either one line per review, each a due
// time, stability, difficulty and interval the scheduler can give, or a named bad line and no
// output; every time it reads is written back to the same moment.
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/fsrs_replay_command.h"
#include "fuzz_check.h"
#include "review/fsrs.h"
#include "review/iso_time.h"

namespace {

using namespace jadeink;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::size_t ReviewLines(std::string_view bytes) {
  std::size_t count = 0;
  for (const std::string& line : Split(std::string(bytes), '\n'))
    if (!line.empty() && line != "\r") ++count;
  return count;
}

void CheckReviewLine(const std::string& line) {
  const std::vector<std::string> fields = Split(line, '\t');
  FUZZ_CHECK(fields.size() == 5);
  FUZZ_CHECK(review::ParseIsoTime(fields[1]).has_value() || fields[1].starts_with('+'));
  const double stability = std::stod(fields[2]);
  const double difficulty = std::stod(fields[3]);
  const int days = std::stoi(fields[4]);
  FUZZ_CHECK(stability >= 0.001 && stability <= 36500);
  FUZZ_CHECK(difficulty >= 1 && difficulty <= 10);
  FUZZ_CHECK(days >= 1 && days <= review::MaximumInterval + 3);  // the four grades a day apart
}

// A time that reads is written as the same moment; one that a zone puts outside the years 0 to
// 9999 is written with a sign, which the reader leaves alone.
void CheckTimes(std::string_view bytes) {
  for (const std::string& line : Split(std::string(bytes), '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() < 2) continue;
    const auto time = review::ParseIsoTime(fields[1]);
    if (!time) continue;
    const std::string written = review::FormatIsoTime(*time);
    FUZZ_CHECK(written.starts_with('+') || written.starts_with('-') || review::ParseIsoTime(written) == time);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  std::istringstream log{std::string(bytes)};
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::ReplayReviews(log, "log", out, err);
  if (status == 0) {
    FUZZ_CHECK(err.str().empty());
    const std::vector<std::string> lines = Split(out.str(), '\n');
    FUZZ_CHECK(lines.size() == ReviewLines(bytes));
    for (const std::string& line : lines) CheckReviewLine(line);
  } else {
    FUZZ_CHECK(status == cli::ExitUsage);
    FUZZ_CHECK(out.str().empty());
    FUZZ_CHECK(err.str().starts_with("jadeink: log:"));
  }
  CheckTimes(bytes);
  return 0;
}
