// The --play-music command's arguments and its answer to a file that is not MIDI.
#include "audio/play_music_command.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/command_run.h"

namespace jadeink::audio {
namespace {

// Runs the words through the command-line runner with only the --play-music command declared,
// capturing the exit status and both output streams.
cli::CommandRun RunCommand(std::vector<std::string> words) {
  return cli::RunCommand(std::move(words), {{"--play-music", "FILE", "plays", &DeclarePlayMusic}});
}

TEST(PlayMusicCommand, BadArgumentsExitTwoWithUsage) {
  // In order: no file, an empty file name, --seconds with no value, zero, a non-number, one second
  // more than a day, and an unknown option.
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
    const cli::CommandRun outcome = RunCommand(words);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("Usage: jadeink"), std::string::npos);
    EXPECT_TRUE(outcome.out.empty());
  }
}

TEST(PlayMusicCommand, AFileThatIsNotMidiExitsOneWithAClearError) {
  const std::string path = testing::TempDir() + "command_not_midi.mid";
  // Four bytes that begin no MIDI header: the command must name the path in its error, exit with
  // status 1 and print nothing on standard output.
  std::ofstream(path) << "RIFF";
  const cli::CommandRun outcome = RunCommand({"--play-music", path, "--seconds", "1"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "jadeink: " + path + " is not a MIDI file\n");
  EXPECT_TRUE(outcome.out.empty());
}

}  // namespace
}  // namespace jadeink::audio
