// The options in an INI profile: fixture files as a user or an older version may leave them.
#include "records/store/profile_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/store/store_fixture.h"

namespace jadeink::records::store {
namespace {

class ProfileFileTest : public testing::StoreTest {};

TEST_F(ProfileFileTest, ReadsTheTextsOfTheJadeInkBoardSection) {
  struct Case {
    const char* Ini;
    Preferences Expected;
  };
  const std::vector<Case> cases{
      {"", {1, 1, 1}},
      {"[Other]\nsound=0\n", {1, 1, 1}},
      {"[JadeInkBoard]\nsound=0\nmusic=10\nlevel=7\n", {0, 1, 1}},
      {"[JadeInkBoard]\nsound=\nmusic=x\nlevel=0\n", {1, 1, 1}},
      {"[JadeInkBoard]\nsound=1, 2\nmusic=\"0\"\nlevel=3\n", {1, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ini);
    const QString path = temp_.filePath("jadeink.ini");
    WriteFile(path, c.Ini);
    const Preferences read = LoadProfile(path);
    EXPECT_EQ(read.Sound, c.Expected.Sound);
    EXPECT_EQ(read.Music, c.Expected.Music);
    EXPECT_EQ(read.Level, c.Expected.Level);
  }
  EXPECT_EQ(LoadProfile(temp_.filePath("absent/jadeink.ini")).Level, 1);
}

TEST_F(ProfileFileTest, WritesDecimalTextsAndReportsAProfileItCannotWrite) {
  const QString path = temp_.filePath("config/JadeInkBoard/jadeink.ini");
  std::ostringstream errors;
  ASSERT_TRUE(SaveProfile(path, {0, -48, 2}, errors));
  EXPECT_EQ(errors.str(), "");
  const QByteArray written = ReadFile(path);
  EXPECT_TRUE(written.contains("[JadeInkBoard]")) << written.toStdString();
  EXPECT_TRUE(written.contains("sound=0\n") && written.contains("music=-48\n") &&
              written.contains("level=2\n"))
      << written.toStdString();

  WriteFile(temp_.filePath("blocker"), "a file where a folder should be");
  EXPECT_FALSE(SaveProfile(temp_.filePath("blocker/jadeink.ini"), {1, 1, 1}, errors));
  EXPECT_NE(errors.str().find("could not save the options"), std::string::npos);
}

// A profile with a byte-order mark or junk in it is saved like any other: no failure is reported,
// the options read back, and the rest of the file stays.
TEST_F(ProfileFileTest, AnOddProfileIsSavedWithoutAFalseAlarm) {
  using namespace std::string_literals;
  struct Case {
    std::string Ini;
    std::string Kept;
  };
  const QString path = temp_.filePath("jadeink.ini");
  for (const Case& c : {Case{"\xEF\xBB\xBF[JadeInkBoard]\nsound=1\n", "\xEF\xBB\xBF[JadeInkBoard]\n"},
                        Case{"[JadeInkBoard]\nlevel=1\n\x01\xFF\x00\x80junk\n[Other]\nkey=value\n"s,
                             "\x01\xFF\x00\x80junk\n"s}}) {
    SCOPED_TRACE(c.Ini);
    WriteFile(path, testing::Bytes(c.Ini));
    std::ostringstream errors;
    EXPECT_TRUE(SaveProfile(path, {0, 0, 2}, errors));
    EXPECT_EQ(errors.str(), "");
    const Preferences read = LoadProfile(path);
    EXPECT_EQ(read.Sound, 0);
    EXPECT_EQ(read.Music, 0);
    EXPECT_EQ(read.Level, 2);
    EXPECT_TRUE(ReadFile(path).contains(testing::Bytes(c.Kept)));
  }
}

}  // namespace
}  // namespace jadeink::records::store
