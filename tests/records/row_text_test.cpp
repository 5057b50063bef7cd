// The rows of the high-score dialog, as bytes and on screen.
#include "records/row_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/table_fixture.h"

namespace jadeink::records {
namespace {

using testing::MakeRow;

TEST(RowText, PadsByBytesAndCutsNothing) {
  struct Case {
    testing::RowValues Row;
    std::string Text;
  };
  const std::vector<Case> cases{
      // 佚名 is four bytes, so nine spaces follow it; 低 is two, so four spaces lead it:
      // six between the score and the level, 25 bytes in all.
      {{AnonymousName, 1182, 1}, "\xD8\xFD\xC3\xFB         1182      \xB5\xCD"},
      {{"", 0, 0}, "             0           "},
      {{"Wang", -250, 3}, "Wang         -250      \xB8\xDF"},
      {{"abcdefghijkl", 1234567, 2}, "abcdefghijkl 1234567    \xD6\xD0"},
      {{"x", -2147483647 - 1, 7}, "x            -2147483648      "},
      // Control bytes would break the label's line or shift its columns: they show as spaces.
      {{"Li\nMing", 300, 2}, "Li Ming      300       \xD6\xD0"},
      {{"\t\xD8\xFD\x7F\r", 5, 1}, " \xD8\xFD          5         \xB5\xCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(RowText(MakeRow(c.Row)), c.Text);
  }
}

TEST(DisplayText, DecodesGbkAndKeepsTheWidthOfBrokenBytes) {
  EXPECT_EQ(DisplayText("\xD8\xFD\xC3\xFB 1"), "佚名 1");
  EXPECT_EQ(DisplayText("a\x81\x20z"), "a??z");
  EXPECT_EQ(DisplayText("ab\xCD"), "ab?");
}

}  // namespace
}  // namespace jadeink::records
