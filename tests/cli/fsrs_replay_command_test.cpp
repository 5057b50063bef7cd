// jadeink --fsrs-replay: the reference fixture's log replayed, its output format, and bad logs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/command_run.h"
#include "review/reference_reviews.h"

namespace jadeink::cli {
namespace {

// Writes in binary so that "\r\n" line ends reach the command unchanged; the file lives in gtest's
// temporary folder.
std::string WriteLog(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Splits on tabs; std::getline drops a trailing empty field, so "a\tb\t" gives two fields.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// The fixture's reviews are turned back into a log of card, time and grade, one per line, and the
// command must print one line per review in the same order.
TEST(FsrsReplayCommand, PrintsTheReferenceSchedulesOfTheFixturesLog) {
  const std::vector<review::ReferenceReview> reviews = review::LoadReferenceReviews();
  std::string log;
  for (const review::ReferenceReview& review : reviews)
    log += review.Card + '\t' + review.Time + '\t' + std::to_string(review.Grade) + '\n';
  const CommandRun run = RunCommand({"--fsrs-replay", WriteLog("reference.tsv", log)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty());
  std::istringstream lines(run.out);
  std::string line;
  for (const review::ReferenceReview& expected : reviews) {
    SCOPED_TRACE("fixture line " + std::to_string(expected.Line));
    ASSERT_TRUE(std::getline(lines, line));
    const std::vector<std::string> fields = Split(line);
    // Each output line has five fields: card, due time, stability, difficulty and scheduled days.
    // The two floating values are compared to within 1e-3 because the printed digits are rounded.
    ASSERT_EQ(fields.size(), 5u) << line;
    EXPECT_EQ(fields[0], expected.Card);
    EXPECT_EQ(fields[1], expected.Due);
    EXPECT_NEAR(std::stod(fields[2]), expected.Stability, 1e-3);
    EXPECT_NEAR(std::stod(fields[3]), expected.Difficulty, 1e-3);
    EXPECT_EQ(fields[4], std::to_string(expected.ScheduledDays));
  }
  // No line may follow the last expected one.
  EXPECT_FALSE(std::getline(lines, line));
}

// A blank line is skipped, a "\r\n" end is accepted, seconds may be left out, and a "+08:00"
// offset is converted: 17:30 at +08:00 is 09:30Z, and 8 scheduled days put b due at
// 2026-01-13T09:30Z.
TEST(FsrsReplayCommand, KeepsEachCardsScheduleAcrossInterleavedLinesZonesAndLineEnds) {
  const std::string log =
      "成语\t2026-01-05T09:30:00Z\t3\r\n"
      "\n"
      "b\t2026-01-05 17:30+08:00\t4\n"
      "成语\t2026-01-08T09:30Z\t3";
  const CommandRun run = RunCommand({"--fsrs-replay", WriteLog("interleaved.tsv", log)});
  ASSERT_EQ(run.status, 0) << run.err;
  // Card b's line between the two 成语 lines does not disturb 成语's state. Its second review, three
  // days after the first, builds on the first's stability and schedules 14 days, due 2026-01-22.
  EXPECT_EQ(run.out,
            "成语\t2026-01-08T09:30:00.000Z\t2.3065\t2.11810397\t3\n"
            "b\t2026-01-13T09:30:00.000Z\t8.2956\t1\t8\n"
            "成语\t2026-01-22T09:30:00.000Z\t13.82690327\t2.11121424\t14\n");
}

TEST(FsrsReplayCommand, NamesTheFirstBadLineAndPrintsNothingElse) {
  const std::string good = "a\t2026-01-05T09:30:00Z\t3\n";
  const struct {
    std::string log;
    std::string message;
  } cases[] = {
      {good + "a\t2026-01-05T09:30:00Z\n", ":2: needs three fields"},
      {good + "a\t2026-01-05T09:30:00Z\t3\tmore\n", ":2: needs three fields"},
      {good + "\t2026-01-05T09:30:00Z\t3\n", ":2: needs three fields"},
      {"\n\n" + good + "a\t2026-01-05T09:30:00\t3\n", ":4: \"2026-01-05T09:30:00\" is not an ISO-8601 time"},
      {good + "a\t2026-02-30T09:30:00Z\t3\n", ":2: \"2026-02-30T09:30:00Z\" is not an ISO-8601 time"},
      {good + "a\t2026-01-06T09:30:00Z\t5\n", ":2: the grade \"5\" is not 1 (again)"},
      {good + "a\t2026-01-06T09:30:00Z\t0\n", ":2: the grade \"0\""},
      {good + "a\t2026-01-06T09:30:00Z\tgood\n", ":2: the grade \"good\""},
      {good + "a\t2026-01-06T09:30:00Z\t3 \n", ":2: the grade \"3 \""},
      {good + "\xB3\xC9\xD3\xEF\t2026-01-06T09:30:00Z\t3\n", ":2: the line is not UTF-8"},  // GBK
      {good + "b\t2026-01-01T00:00:00Z\t3\na\t2026-01-05T09:29:59Z\t3\n",
       ":3: the time is before the card's"},
  };
  // Grades must be exactly 1 to 4 with no trailing space. Times are checked per card: b's earlier
  // time is accepted, but a's review one second before its first is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    const std::string path = WriteLog("bad.tsv", c.log);
    const CommandRun run = RunCommand({"--fsrs-replay", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    // The message must begin standard error at offset 0, not merely appear somewhere in it.
    EXPECT_EQ(run.err.find("jadeink: " + path + c.message), 0u) << run.err;
  }
}

// A missing file and a folder both fail to read, with status 1, which is kept apart from status 2
// for a bad log.
TEST(FsrsReplayCommand, FailsOnALogThatCannotBeRead) {
  for (const std::string& path : {::testing::TempDir() + "no such log.tsv", ::testing::TempDir()}) {
    SCOPED_TRACE(path);
    const CommandRun run = RunCommand({"--fsrs-replay", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("cannot read " + path), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace jadeink::cli
