// Listing the MIDI files beside the program: names, kinds of entry, the cap, a missing folder.
#include "audio/music_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace jadeink::audio {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder under the test temp directory, named after the test, standing in
// for the program's folder; SetUp removes any leftover before creating it, and TearDown removes it
// again.
class MusicFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exeFolder_ =
        fs::path(::testing::TempDir()) /
        ("music_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(exeFolder_);
    fs::create_directories(exeFolder_);
  }
  void TearDown() override { fs::remove_all(exeFolder_); }

  // The trailing slash matters: the expected paths below are this string followed directly by
  // "midi/" and the file name.
  std::string ExeFolder() const { return exeFolder_.string() + "/"; }
  // Creates the midi subfolder when needed and writes four bytes into the named file; only names
  // and kinds of entry are under test here, not contents.
  void Touch(const std::string& name) const {
    fs::create_directories(exeFolder_ / "midi");
    std::ofstream(exeFolder_ / "midi" / name) << "MThd";
  }

  fs::path exeFolder_;
};

TEST_F(MusicFilesTest, FindsPlainVisibleMidFilesInAnyCase) {
  for (const char* name :
       {"a.mid", "B.MID", "c.Mid", "song.midi", "mid", "x.mid.bak", ".hidden.mid", "notes.txt"})
    Touch(name);
  // A folder and a symlink, both with accepted names: the expectation keeps the link and leaves
  // out the folder.
  fs::create_directories(exeFolder_ / "midi" / "folder.mid");
  fs::create_symlink(exeFolder_ / "midi" / "a.mid", exeFolder_ / "midi" / "link.mid");

  MusicList found = CollectMusicFiles(ExeFolder());
  // Sorted because the listing follows the folder's own order, which the filesystem decides.
  std::sort(found.begin(), found.end());
  const std::string midi = ExeFolder() + "midi/";
  EXPECT_EQ(found, (MusicList{midi + "B.MID", midi + "a.mid", midi + "c.Mid", midi + "link.mid"}));
}

TEST_F(MusicFilesTest, KeepsTheFolderOrderAndStopsAtTheCap) {
  for (std::size_t i = 0; i < MusicListCapacity + 5; ++i) Touch("piece" + std::to_string(i) + ".mid");
  const MusicList found = CollectMusicFiles(ExeFolder());
  ASSERT_EQ(found.size(), MusicListCapacity);
  std::size_t at = 0;
  // Walks the folder a second time and expects the capped list to be its first MusicListCapacity
  // entries in that same order.
  for (const auto& entry : fs::directory_iterator(exeFolder_ / "midi")) {
    if (at == found.size()) break;
    EXPECT_EQ(found[at++], ExeFolder() + "midi/" + entry.path().filename().string());
  }
}

// First the midi folder does not exist at all, then it exists but is empty.
TEST_F(MusicFilesTest, AMissingOrEmptyFolderGivesNoMusic) {
  EXPECT_TRUE(CollectMusicFiles(ExeFolder()).empty());
  fs::create_directories(exeFolder_ / "midi");
  EXPECT_TRUE(CollectMusicFiles(ExeFolder()).empty());
}

}  // namespace
}  // namespace jadeink::audio
