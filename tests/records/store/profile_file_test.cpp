// The options in an INI profile: fixture files as a user or an older version may leave them.
#include "records/store/profile_file.h"

#include <gtest/gtest.h>

#include <sstream>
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

}  // namespace
}  // namespace jadeink::records::store
