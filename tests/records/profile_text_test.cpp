// Setting the options in a profile's text while keeping everything else in it.
#include "records/profile_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace jadeink::records {
namespace {

using namespace std::string_literals;

TEST(WithOptions, SetsTheThreeKeysAndKeepsEveryOtherByte) {
  struct Case {
    const char* Name;
    std::string Ini;
    std::string Expected;
  };
  const std::vector<Case> cases{
      {"no profile", "", "[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\n"},
      {"as written before", "[JadeInkBoard]\nlevel=1\nmusic=0\nsound=1\n",
       "[JadeInkBoard]\nlevel=3\nmusic=1\nsound=0\n"},
      {"other sections, comments, spaces and a missing key",
       "; mine\n[Other]\nsound=9\n\n[JadeInkBoard]\r\nsound = 5\r\nextra=x\r\n\n[Later]\nk=v",
       "; "
       "mine\n[Other]\nsound=9\n\n[JadeInkBoard]\r\nsound=0\r\nextra=x\r\n\nmusic=1\nlevel=3\n[Later]\nk=v"},
      {"a byte-order mark and junk", "\xEF\xBB\xBF[JadeInkBoard]\nmusic=7\n\x01\xFF\xFEjunk\x00z\n"s,
       "\xEF\xBB\xBF[JadeInkBoard]\nmusic=1\n\x01\xFF\xFEjunk\x00z\nsound=0\nlevel=3\n"s},
      {"no section and no final line feed", "[Other]\nk=v",
       "[Other]\nk=v\n[JadeInkBoard]\nsound=0\nmusic=1\nlevel=3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WithOptions(c.Ini, {.Sound = 0, .Music = 1, .Level = 3}), c.Expected);
  }
}

}  // namespace
}  // namespace jadeink::records
