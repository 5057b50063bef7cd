// The options in an INI profile: fixture files as a user or an older version may leave them.
#include "records/store/profile_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "records/store/store_fixture.h"

namespace jadeink::records::store {
namespace {

class ProfileFileTest : public testing::StoreTest {};

TEST_F(ProfileFileTest, ReadsTheFileAndTakesTheDefaultsWithoutOne) {
  const QString path = temp_.filePath("jadeink.ini");
  WriteFile(path, "[JadeInkBoard]\nsound=0\nmusic=10\nlevel=2\n");
  const Preferences read = LoadProfile(path);
  EXPECT_EQ(read.Sound, 0);
  EXPECT_EQ(read.Music, 1);
  EXPECT_EQ(read.Level, 2);
  const Preferences absent = LoadProfile(temp_.filePath("absent/jadeink.ini"));
  EXPECT_EQ(absent.Sound, 1);
  EXPECT_EQ(absent.Music, 1);
  EXPECT_EQ(absent.Level, 1);
}

TEST_F(ProfileFileTest, WritesDecimalTextsAndReportsAProfileItCannotWrite) {
  const QString path = temp_.filePath("config/JadeInkBoard/jadeink.ini");
  std::ostringstream errors;
  ASSERT_TRUE(SaveProfile(path, {false, true, 2}, errors));
  EXPECT_EQ(errors.str(), "");
  const QByteArray written = ReadFile(path);
  EXPECT_TRUE(written.contains("[JadeInkBoard]")) << written.toStdString();
  EXPECT_TRUE(written.contains("sound=0\n") && written.contains("music=1\n") && written.contains("level=2\n"))
      << written.toStdString();

  WriteFile(temp_.filePath("blocker"), "a file where a folder should be");
  EXPECT_FALSE(SaveProfile(temp_.filePath("blocker/jadeink.ini"), {1, 1, 1}, errors));
  EXPECT_NE(errors.str().find("could not save the options"), std::string::npos);
}

// A profile with a byte-order mark, junk or an unclosed quote in it is saved like any other: no failure is
// reported, the options read back, and the rest of the file stays.
TEST_F(ProfileFileTest, AnOddProfileIsSavedWithoutAFalseAlarm) {
  using namespace std::string_literals;
  struct Case {
    std::string Ini;
    std::string Kept;
  };
  const QString path = temp_.filePath("jadeink.ini");
  for (const Case& c : {Case{"\xEF\xBB\xBF[JadeInkBoard]\nsound=1\n", "\xEF\xBB\xBF[JadeInkBoard]\n"},
                        Case{"[JadeInkBoard]\nlevel=1\n\x01\xFF\x00\x80junk\n[Other]\nkey=value\n"s,
                             "\x01\xFF\x00\x80junk\n"s},
                        Case{"[Other]\nnote=\"open\n[JadeInkBoard]\nsound=1\n", "note=\"open\n"}}) {
    SCOPED_TRACE(c.Ini);
    WriteFile(path, testing::Bytes(c.Ini));
    std::ostringstream errors;
    EXPECT_TRUE(SaveProfile(path, {false, false, 2}, errors));
    EXPECT_EQ(errors.str(), "");
    const Preferences read = LoadProfile(path);
    EXPECT_FALSE(read.Sound);
    EXPECT_FALSE(read.Music);
    EXPECT_EQ(read.Level, 2);
    EXPECT_TRUE(ReadFile(path).contains(testing::Bytes(c.Kept)));
  }
}

}  // namespace
}  // namespace jadeink::records::store
