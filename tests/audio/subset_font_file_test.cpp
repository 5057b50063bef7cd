// The subset font file over the system's General MIDI font: its layout, and fonts it refuses to cut.
#include "audio/subset_font_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "audio/fluidsynth_device.h"

namespace jadeink::audio {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// With every program kept, the subset is the font itself, read from three places.
TEST(SubsetFontFile, WithEveryProgramReadsAsTheFontItself) {
  if (!std::filesystem::exists(DefaultSoundFont))
    GTEST_SKIP() << "no General MIDI font at " << DefaultSoundFont;
  const std::optional<SubsetFontFile> subset = SubsetFontFile::Make(DefaultSoundFont, ProgramSet().set());
  ASSERT_TRUE(subset.has_value());
  const std::string font = FileBytes(DefaultSoundFont);
  ASSERT_EQ(subset->Size(), font.size());
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(DefaultSoundFont, "rb"), std::fclose);
  std::string read(font.size(), '\0');
  ASSERT_TRUE(subset->Read(file.get(), 0, read.size(), read.data()));
  EXPECT_TRUE(read == font);
  // Reads that straddle the parts, and one past the end.
  for (const std::uint64_t offset : {std::uint64_t{4}, std::uint64_t{font.size() - 300}}) {
    ASSERT_TRUE(subset->Read(file.get(), offset, 100, read.data()));
    EXPECT_EQ(read.substr(0, 100), font.substr(offset, 100));
  }
  EXPECT_FALSE(subset->Read(file.get(), font.size() - 10, 11, read.data()));
}

// A RIFF file whose header states its true size, as FluidSynth requires.
std::string WithRiffSize(std::string bytes) {
  const std::size_t size = bytes.size() - 8;
  for (std::size_t index = 0; index < 4; ++index)
    bytes[4 + index] = static_cast<char>((size >> (8 * index)) & 0xFFU);
  return bytes;
}

TEST(SubsetFontFile, FontsThatAreNotWholeSoundFontsAreNotCut) {
  if (!std::filesystem::exists(DefaultSoundFont))
    GTEST_SKIP() << "no General MIDI font at " << DefaultSoundFont;
  const std::string font = FileBytes(DefaultSoundFont);
  std::string renamedPresets = font;
  renamedPresets.replace(renamedPresets.rfind("phdr"), 4, "phdX");
  const std::pair<const char*, std::string> cases[] = {
      {"cut short", font.substr(0, 100000)},
      {"longer than its RIFF header says", font + "extra"},
      {"cut short in its samples", WithRiffSize(font.substr(0, 100000))},
      {"cut short in its preset data", WithRiffSize(font.substr(0, font.size() - 1000))},
      {"preset headers under another name", renamedPresets},
      {"not RIFF", "this is not a sound font"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string path = testing::TempDir() + "damaged.sf2";
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_FALSE(SubsetFontFile::Make(path, ProgramSet().set()).has_value());
  }
  EXPECT_FALSE(SubsetFontFile::Make("/nonexistent/font.sf2", ProgramSet().set()).has_value());
}

}  // namespace
}  // namespace jadeink::audio
