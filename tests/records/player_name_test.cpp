// Name limits: 12 bytes of GBK, never half a double-byte character.
#include "records/player_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace jadeink::records {
namespace {

TEST(FittingLength, StopsBeforeACharacterThatWouldCrossTheLimit) {
  struct Case {
    std::string Text;
    std::size_t Length;
  };
  const std::string wang = "\xCD\xF5";  // 王
  const std::vector<Case> cases{
      {"", 0},
      {"abcdefghijkl", 12},
      {"abcdefghijklm", 12},
      {"a" + wang + wang + wang + wang + wang + wang, 11},  // the sixth character would end at 13
      {"ab" + wang + wang + wang + wang + wang, 12},
      {wang + wang + wang + wang + wang + wang + wang, 12},
      {"ab\xCD", 2},  // a lead byte with no trail byte is no character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FittingLength(c.Text), c.Length);
  }
}

TEST(TrimName, RemovesCodesUpToSpaceAtBothEnds) {
  EXPECT_EQ(TrimName("\x01 \tA B\x1F\x20"), "A B");
  EXPECT_EQ(TrimName(" \t\r\n "), "");
  EXPECT_EQ(TrimName("\xCD\xF5 "), "\xCD\xF5");
}

TEST(StoreName, WritesTheTerminatorAndKeepsTheBytesBehindIt) {
  HighScoreEntry row;
  StoreName(row, "abcdefgh");
  StoreName(row, "xyz");
  EXPECT_EQ(NameOf(row), "xyz");
  EXPECT_EQ(row.PlayerName[4], 'e');

  StoreName(row, "abcdefghijklmnop");
  EXPECT_EQ(NameOf(row), "abcdefghijkl");
}

}  // namespace
}  // namespace jadeink::records
