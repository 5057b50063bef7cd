// --speak: the syllables spoken, the WAV written whole or not at all, and the errors without a voice.
#include "cli/speak_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/command_run.h"
#include "speech/program_run.h"
#include "speech/voice.h"
#include "speech/wav_data.h"

namespace jadeink::cli {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SpeakCommand : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the process id so that separate test processes do not share it. It
    // is cleared first so that leftovers from an earlier run do not count as entries.
    folder_ = fs::temp_directory_path() / ("jadeink-speak-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "bin");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A program called espeak-ng in the test's own bin folder, running `script`.
  void FakeVoice(const std::string& script) {
    // Speak finds this program because the tests pass this bin folder as the place to look for the
    // voice.
    const fs::path program = folder_ / "bin" / speech::VoiceProgramName;
    std::ofstream(program) << "#!/bin/sh\n" << script << '\n';
    // owner_all includes the execute bit, so the shell script can be run.
    fs::permissions(program, fs::perms::owner_all);
  }

  // Calls Speak directly with the idiom, the out.wav path and the bin folder. It is used only
  // where speaking fails, so standard output must stay empty.
  int SpeakWith(const std::string& idiom, std::string& err) {
    std::ostringstream out;
    std::ostringstream errors;
    const int status =
        Speak({idiom, (folder_ / "out.wav").string(), (folder_ / "bin").string()}, out, errors);
    err = errors.str();
    EXPECT_EQ(out.str(), "") << "nothing spoken, nothing printed";
    return status;
  }

  // The folder holds only what the test put there: no part file was left behind.
  void ExpectOnlyTheOldFile(const std::string& content) {
    EXPECT_EQ(ReadFile(folder_ / "out.wav"), content);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 2);  // bin and out.wav
  }

  fs::path folder_;
};

TEST_F(SpeakCommand, WritesTheWavAndPrintsTheSyllablesWithTheToneChanges) {
  // This test runs the real voice program, so it is skipped when no such program is found on the
  // PATH.
  if (!speech::FindProgramOnPath(speech::VoiceProgramName))
    GTEST_SKIP() << "espeak-ng is not installed (Debian package espeak-ng); ./setup installs it";
  const std::string wav = (folder_ / "out.wav").string();
  // Simplified, traditional and reversed typings must all speak the same syllables; 一 comes out as
  // yi4, its tone changed before shi2.
  for (const char* typed : {"一石二鸟", "一石二鳥", "鸟二石一"}) {
    SCOPED_TRACE(typed);
    const CommandRun run = RunCommand({"--speak", typed, "--wav", wav});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "yi4 shi2 er4 niao3\n");
    const std::string bytes = ReadFile(wav);
    const auto layout = speech::ReadWavLayout(bytes);
    ASSERT_TRUE(layout);
    // The samples run to the file's last byte, so the header's sizes match what was written.
    EXPECT_EQ(layout->samplesOffset + layout->samplesSize, bytes.size()) << "the sizes are filled in";
    EXPECT_GT(layout->samplesSize, static_cast<std::size_t>(layout->sampleRate));  // over half a second
  }
}

// There are three ways to fail: no program in the folder, a program that exits 1 with an error,
// and a program that prints something other than a WAV. Each returns 1 and leaves the old content
// with no other file beside it.
TEST_F(SpeakCommand, WithoutAWorkingVoiceFailsAndKeepsTheOldFile) {
  std::ofstream(folder_ / "out.wav") << "old";
  std::string err;
  EXPECT_EQ(SpeakWith("一石二鸟", err), 1);  // no voice in the folder
  EXPECT_NE(err.find("install the package espeak-ng"), std::string::npos) << err;
  ExpectOnlyTheOldFile("old");
  FakeVoice("echo 'Error: The specified espeak-ng voice does not exist.' >&2; exit 1");
  EXPECT_EQ(SpeakWith("一石二鸟", err), 1);
  EXPECT_NE(err.find("gave no speech"), std::string::npos) << err;
  ExpectOnlyTheOldFile("old");
  FakeVoice("echo 'not a wav'");
  EXPECT_EQ(SpeakWith("一石二鸟", err), 1);
  ExpectOnlyTheOldFile("old");
}

TEST_F(SpeakCommand, ReportsAFileItCannotWrite) {
  // The fake voice prints a fixed 44-byte WAV header with no samples, which is enough for Speak to
  // succeed.
  FakeVoice(
      "printf 'RIFF\\044\\000\\000\\000WAVEfmt \\020\\000\\000\\000\\001\\000\\001\\000\\042\\126\\000\\000"
      "\\104\\254\\000\\000\\002\\000\\020\\000data\\000\\000\\000\\000'");
  std::ostringstream out;
  std::ostringstream err;
  const std::string missingFolder = (folder_ / "no-such-folder" / "out.wav").string();
  // Writing into a folder that does not exist returns 1 and reports it.
  EXPECT_EQ(Speak({"一石二鸟", missingFolder, (folder_ / "bin").string()}, out, err), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
  EXPECT_EQ(Speak({"一石二鸟", (folder_ / "out.wav").string(), (folder_ / "bin").string()}, out, err), 0)
      << err.str();
  // Both calls share out, and it holds one line, so the failed call printed no syllables.
  EXPECT_EQ(out.str(), "yi4 shi2 er4 niao3\n");
  // With no samples, the written file is the 44-byte header alone.
  EXPECT_EQ(ReadFile(folder_ / "out.wav").size(), 44u);
}

// An idiom not in the table gives status 1. Bad arguments give status 2: three characters, Latin
// letters, no idiom, --wav without a value or with an empty one, and --wav without --speak.
TEST_F(SpeakCommand, RefusesUnknownIdiomsAndBadArguments) {
  const CommandRun unknown = RunCommand({"--speak", "一二三四", "--wav", (folder_ / "out.wav").string()});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("no idiom"), std::string::npos) << unknown.err;
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--speak", "一石二"},
                                             {"--speak", "abcd"},
                                             {"--speak"},
                                             {"--speak", "一石二鸟", "--wav"},
                                             {"--speak", "一石二鸟", "--wav", ""},
                                             {"--wav", "x.wav"}}) {
    const CommandRun run = RunCommand(words);
    EXPECT_EQ(run.status, 2) << words.size() << run.err;
  }
  // None of these runs may create the output file.
  EXPECT_FALSE(fs::exists(folder_ / "out.wav"));
}

}  // namespace
}  // namespace jadeink::cli
