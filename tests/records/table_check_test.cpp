// Which bytes can be a high-score table: whole valid rows pass, anything else names its first fault.
#include "records/table_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/built_in_table.h"
#include "records/table_fixture.h"

namespace jadeink::records {
namespace {

constexpr std::size_t RowSize = sizeof(HighScoreEntry);

std::string RowBytes(const HighScoreEntry& row) { return {reinterpret_cast<const char*>(&row), RowSize}; }

HighScoreEntry WithName(const char* bytes) {
  HighScoreEntry row = testing::MakeRow({"", 10});
  std::memcpy(row.PlayerName.data(), bytes, std::strlen(bytes));
  return row;
}

TEST(FindTableProblem, TakesTablesOfWholeValidRows) {
  const HighScoreEntry chinese = testing::MakeRow({"\xD5\xC5\xC8\xFD", 5000, 3});  // 张三
  HighScoreEntry unterminated;
  std::memcpy(unterminated.PlayerName.data(), "ABCDEFGHIJKLMNOP", NameFieldSize);
  // Whatever follows a name's zero means nothing, and a row never filled is all zero. A negative
  // score is odd but harmless, and lets a test's score of 0 rank.
  HighScoreEntry junkAfterName = testing::MakeRow({"ok", 1});
  junkAfterName.PlayerName[5] = '\xFF';
  for (const std::string& bytes :
       {std::string(), TableBytes(BuiltInTable()), RowBytes(chinese), RowBytes(unterminated),
        RowBytes(junkAfterName) + RowBytes(HighScoreEntry{}), TableBytes(HighScoreTable{}),
        RowBytes(testing::MakeRow({"x", -1}))}) {
    EXPECT_EQ(FindTableProblem(bytes), std::nullopt) << bytes.size() << " bytes";
  }
}

TEST(FindTableProblem, NamesTheFirstFaultAndItsRow) {
  const std::string good = RowBytes(testing::MakeRow({"good", 100}));
  HighScoreEntry levelFour = testing::MakeRow({"x", 1, 4});
  HighScoreEntry levelNegative = testing::MakeRow({"x", 1, -1});
  struct Case {
    std::string Bytes;
    TableFault Fault;
    int Row;
  };
  const Case cases[] = {
      {std::string(100, 'a'), TableFault::Length, -1},
      {good.substr(0, 91), TableFault::Length, -1},
      {TableBytes(BuiltInTable()) + good, TableFault::Length, -1},
      {good + RowBytes(levelFour), TableFault::Level, 1},
      {RowBytes(levelNegative), TableFault::Level, 0},
      {good + RowBytes(WithName("\xFF")) + RowBytes(levelFour), TableFault::Name, 1},
      {RowBytes(WithName("\xFF")), TableFault::Name, 0},
      {good + RowBytes(WithName("ab\xD5")), TableFault::Name, 1},  // a character cut in half
  };
  for (const Case& c : cases) {
    const std::optional<TableProblem> problem = FindTableProblem(c.Bytes);
    ASSERT_TRUE(problem.has_value()) << c.Bytes.size() << " bytes";
    EXPECT_EQ(problem->Fault, c.Fault) << c.Bytes.size() << " bytes";
    EXPECT_EQ(problem->Row, c.Row) << c.Bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace jadeink::records
