// Spoken idioms: the voice's run on the speech thread, the output it plays through, the sound switch.
#include "audio/speech_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "speech/program_run.h"
#include "speech/voice.h"
#include "speech/wav_data.h"
#include "support/wait_until.h"
#include "thread_log.h"

namespace jadeink::audio {
namespace {

namespace fs = std::filesystem;

int argc = 1;
char appName[] = "speech_player_test";
char* argv[] = {appName, nullptr};

QCoreApplication& App() {
  static QCoreApplication app(argc, argv);
  return app;
}

// The output as a log: "play" with the WAV's samples' size, or "stop"; and how often one was made.
class RecordingSpeech final : public SpeechOutput {
 public:
  explicit RecordingSpeech(ThreadLog& log) : log_(log) {}
  void Enqueue(std::string wav) override {
    const auto layout = speech::ReadWavLayout(wav);
    const bool whole = layout && layout->samplesOffset + layout->samplesSize == wav.size();
    log_.Add(whole ? "play " + std::to_string(layout->samplesSize) : "play a broken WAV");
  }
  void Stop() override { log_.Add("stop"); }

 private:
  ThreadLog& log_;
};

class SpeechPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    folder_ = fs::temp_directory_path() / ("jadeink-speech-player-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A voice that writes its arguments down and streams a WAV of four samples, sizes left open.
    voice_ = folder_ / speech::VoiceProgramName;
    std::ofstream(voice_)
        << "#!/bin/sh\n"
        << "printf '%s\\n' \"$@\" > '" << (folder_ / "arguments").string() << "'\n"
        << "printf 'RIFF\\377\\377\\377\\177WAVEfmt \\020\\000\\000\\000\\001\\000\\001\\000"
           "\\042\\126\\000\\000\\104\\254\\000\\000\\002\\000\\020\\000data\\377\\377\\377\\177"
           "\\001\\000\\002\\000\\003\\000\\004\\000'\n";
    fs::permissions(voice_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<SpeechPlayer> Player(std::optional<std::string> voice) {
    return std::make_unique<SpeechPlayer>(std::move(voice), [this] {
      ++made_;
      return std::make_unique<RecordingSpeech>(log_);
    });
  }

  std::string Arguments() const {
    std::ifstream file(folder_ / "arguments");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
  fs::path voice_;
  ThreadLog log_;
  std::atomic<int> made_ = 0;
};

TEST_F(SpeechPlayerTest, SpeaksTheSyllablesWithTheToneChangesThroughTheOutput) {
  auto player = Player(voice_.string());
  EXPECT_TRUE(player->HasVoice());
  player->SpeakNow("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(1));
  EXPECT_EQ(log_.Entries(), (Log{"play 8"}));
  EXPECT_EQ(Arguments(), "-v\ncmn-latn-pinyin\n-s\n150\n--stdout\n--\nyi4 shi2, er4 niao3\n");
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(3));
  player->SpeakNow("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(5));
  player.reset();
  EXPECT_EQ(log_.Entries(), (Log{"play 8", "play 8", "play 8", "stop", "play 8"}));
  EXPECT_EQ(made_, 1);
}

// The sound switch off: nothing is spoken, and switching it off silences what was playing.
TEST_F(SpeechPlayerTest, FollowsTheSoundSwitch) {
  auto player = Player(voice_.string());
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(1));
  player->SetSoundOn(false);
  player->SpeakNow("画蛇添足", "huà shé tiān zú");
  player->Enqueue("画蛇添足", "huà shé tiān zú");
  player->SetSoundOn(true);
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(3));
  player.reset();
  // Had the idiom asked for while off been spoken, it would have come before the last one.
  EXPECT_EQ(log_.Entries(), (Log{"play 8", "stop", "play 8"}));
  EXPECT_EQ(Arguments().find("hua4"), std::string::npos);
}

TEST_F(SpeechPlayerTest, WithoutAVoiceMakesNoOutputAndSpeaksNothing) {
  auto player = Player(std::nullopt);
  EXPECT_FALSE(player->HasVoice());
  player->SpeakNow("一石二鸟", "yī shí èr niǎo");
  player.reset();  // waits for the speech thread
  EXPECT_EQ(made_, 0);
  EXPECT_EQ(log_.Entries(), Log{});
}

TEST_F(SpeechPlayerTest, AFailingVoiceGivesTheOutputNothing) {
  std::ofstream(voice_, std::ios::trunc) << "#!/bin/sh\nexit 1\n";
  auto player = Player(voice_.string());
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  player.reset();
  EXPECT_EQ(log_.Entries(), Log{});
}

TEST_F(SpeechPlayerTest, TheRealVoiceGivesAWholeWav) {
  const std::optional<std::string> voice = speech::FindProgramOnPath(speech::VoiceProgramName);
  if (!voice) GTEST_SKIP() << "espeak-ng is not installed (Debian package espeak-ng); ./setup installs it";
  auto player = Player(voice);
  player->Enqueue("一石二鸟", "yī shí èr niǎo");
  ASSERT_TRUE(log_.WaitForSize(1));
  const std::string entry = log_.Entries().front();
  ASSERT_TRUE(entry.starts_with("play ")) << entry;
  EXPECT_GT(std::stoi(entry.substr(5)), 22050) << "over half a second at 22050 Hz";
}

}  // namespace
}  // namespace jadeink::audio
