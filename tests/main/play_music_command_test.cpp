// The --play-music command's arguments and its answer to a file that holds no music.
#include "main/play_music_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_run.h"

namespace jadeink::main {
namespace {

// Runs the words through the CLI with --play-music as the only declared command, so each case
// meets just what DeclarePlayMusic accepts; the run gives back the status and both output streams.
cli::CommandRun RunCommand(std::vector<std::string> words) {
  return cli::RunCommand(std::move(words), {{"--play-music", "FILE", "plays", &DeclarePlayMusic}});
}

TEST(PlayMusicCommand, BadArgumentsExitTwoWithUsage) {
  // Each case is refused while its arguments are read: no file, an empty file name, --seconds with
  // no value, with 0, with a word, with 86401, and an option the command does not declare.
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
    // Puts the case's words into any failure message, since every case runs through the same
    // checks.
    SCOPED_TRACE(::testing::PrintToString(words));
    const cli::CommandRun outcome = RunCommand(words);
    EXPECT_EQ(outcome.status, 2);
    // A refusal prints the usage on err and leaves out empty.
    EXPECT_NE(outcome.err.find("Usage: jadeink"), std::string::npos);
    EXPECT_TRUE(outcome.out.empty());
  }
}

// Nothing the player could play: each is said for what it is, with status 1, before any sound
// output is opened.
TEST(PlayMusicCommand, AFileWithNoMusicExitsOneSayingWhatIsWrong) {
  using namespace std::string_literals;
  // A header with nothing after it; the last case adds a track chunk after it whose bytes end
  // before the length the chunk states.
  const std::string header = "MThd\0\0\0\x06\0\0\0\x01\0\x60"s;
  struct Case {
    const char* Name;
    std::optional<std::string> Bytes;  // nothing: no file at all
    std::string Said;
  };
  const std::vector<Case> cases{
      {"missing", std::nullopt, "cannot be read: No such file or directory"},
      {"riff", "RIFF", "is not a MIDI file"},
      {"bare", "MThd", "is cut short: its MIDI header is incomplete"},
      {"header", header, "holds no track, so there is no music to play"},
      {"cut", header + "MTrk\0\0\0\x64\0\xFF\x2F\0"s, "is cut short: a chunk ends before its stated length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = ::testing::TempDir() + "play_music_" + c.Name + ".mid";
    // Removes any file left by an earlier run, so the missing case really has no file; only cases
    // with bytes write it again.
    std::filesystem::remove(path);
    if (c.Bytes) std::ofstream(path, std::ios::binary) << *c.Bytes;
    // --seconds 1 is given so that the arguments pass and the failure comes from the file alone.
    const cli::CommandRun outcome = RunCommand({"--play-music", path, "--seconds", "1"});
    EXPECT_EQ(outcome.status, 1);
    // The whole err is one line: the program's name, the path, then the reason.
    EXPECT_EQ(outcome.err, "jadeink: " + path + ' ' + c.Said + '\n');
    EXPECT_TRUE(outcome.out.empty());
  }
}

}  // namespace
}  // namespace jadeink::main
