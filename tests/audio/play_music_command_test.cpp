// The --play-music command's arguments and its answer to a file that is not MIDI.
#include "audio/play_music_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace jadeink::audio {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunCommand(std::vector<std::string> words) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = PlayMusicCommand(cli::Arguments(std::move(words)), out, err);
  return {status, out.str(), err.str()};
}

TEST(PlayMusicCommand, BadArgumentsExitTwoWithUsage) {
  const std::vector<std::vector<std::string>> cases{
      {"--play-music"},
      {"--play-music", ""},
      {"--play-music", "a.mid", "--seconds"},
      {"--play-music", "a.mid", "--seconds", "0"},
      {"--play-music", "a.mid", "--seconds", "ten"},
      {"--play-music", "a.mid", "--seconds", "86401"},
      {"--play-music", "a.mid", "--loud"},
  };
  for (const auto& words : cases) {
    SCOPED_TRACE(testing::PrintToString(words));
    const Outcome outcome = RunCommand(words);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("usage: jadeink --play-music FILE"), std::string::npos);
    EXPECT_TRUE(outcome.out.empty());
  }
}

TEST(PlayMusicCommand, AFileThatIsNotMidiExitsOneWithAClearError) {
  const std::string path = testing::TempDir() + "command_not_midi.mid";
  std::ofstream(path) << "RIFF";
  const Outcome outcome = RunCommand({"--play-music", path, "--seconds", "1"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "jadeink: " + path + " is not a MIDI file\n");
  EXPECT_TRUE(outcome.out.empty());
}

}  // namespace
}  // namespace jadeink::audio
