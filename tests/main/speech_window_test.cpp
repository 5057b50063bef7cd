// The window's spoken idioms: the hint line's speaker and key, the idioms cleared while 消除时朗读 is
// on, the sound switch, and every speak control greyed without the voice.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/recording_device.h"
#include "audio/speech_output.h"
#include "audio/thread_log.h"
#include "main/window_speech.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/review_dialog.h"
#include "program_fixture.h"
#include "view/hint_bar.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::MenuItem;
using testing::ShowRunning;
using testing::TestProgram;

// Writes down what reached the speech output, on the speech thread.
class RecordingSpeech final : public audio::SpeechOutput {
 public:
  explicit RecordingSpeech(audio::ThreadLog& log) : log_(log) {}
  void Enqueue(std::string wav) override {
    if (!wav.empty()) log_.Add("spoken");
  }
  void Stop() override {}

 private:
  audio::ThreadLog& log_;
};

// A voice that gives a WAV of one sample for whatever it is asked; audible, with quiet effects.
struct SpeakingProgram {
  explicit SpeakingProgram(bool withVoice) : program(Speaking(withVoice)) {}

  MainWindow::Options Speaking(bool withVoice) {
    folder = std::filesystem::temp_directory_path() / ("jadeink-speaking-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path voice = folder / "espeak-ng";
    std::ofstream(voice)
        << "#!/bin/sh\nprintf 'RIFF\\044\\000\\000\\000WAVEfmt \\020\\000\\000\\000\\001\\000"
           "\\001\\000\\042\\126\\000\\000\\104\\254\\000\\000\\002\\000\\020\\000data\\002\\000"
           "\\000\\000\\001\\000'\n";
    std::filesystem::permissions(voice, std::filesystem::perms::owner_all);
    MainWindow::Options options;
    options.MakeEffects = [](const std::string&) { return nullptr; };
    options.MakeMusicDevice = [this] { return std::make_unique<audio::LentDevice>(device); };
    options.Voice = withVoice ? std::optional<std::string>(voice.string()) : std::nullopt;
    options.MakeSpeech = [this] { return std::make_unique<RecordingSpeech>(spoken); };
    return options;
  }
  ~SpeakingProgram() {
    program.DestroyWindows();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  audio::RecordingDevice device;
  audio::ThreadLog spoken;
  TestProgram program;
};

// A double click on the first listed idiom spends a bonus on it: it is cleared and shown.
void ClearTheFirstListedIdiom(MainWindow& window) {
  QListWidget& list = window.Targets();
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
}

// The speech thread works in order: once `count` utterances are in, whatever was asked before
// the last of them is in too.
bool WaitForSpoken(const audio::ThreadLog& log, std::size_t count) { return log.WaitForSize(count); }

TEST(WindowSpeech, TheSpeakerAndItsKeySpeakTheHintLinesIdiomWhileSoundIsOn) {
  SpeakingProgram speaking(true);
  MainWindow& window = speaking.program.A();
  ShowRunning(window);
  auto* speaker = Control<QToolButton>(window, "bSpeak");
  EXPECT_FALSE(speaker->isEnabled()) << "no idiom on the hint line yet";
  EXPECT_TRUE(speaker->toolTip().contains(SpeakKey));
  ClearTheFirstListedIdiom(window);
  ASSERT_TRUE(speaker->isEnabled());
  EXPECT_TRUE(speaking.spoken.Entries().empty()) << "消除时朗读 is off by default";
  speaker->click();
  ASSERT_TRUE(WaitForSpoken(speaking.spoken, 1));
  QTest::keyClick(&window, Qt::Key_F3);
  ASSERT_TRUE(WaitForSpoken(speaking.spoken, 2));

  MenuItem(window, "miSound")->trigger();  // off
  speaker->click();
  QTest::keyClick(&window, Qt::Key_F3);
  MenuItem(window, "miSound")->trigger();  // on again
  speaker->click();
  ASSERT_TRUE(WaitForSpoken(speaking.spoken, 3));
  speaking.program.DestroyWindows();  // waits for the speech thread: nothing else was on its way
  EXPECT_EQ(speaking.spoken.Entries(), audio::Log(3, "spoken"));
}

TEST(WindowSpeech, ClearedIdiomsAreSpokenWhileTheOptionIsOnAndTheOptionIsKept) {
  SpeakingProgram speaking(true);
  MainWindow& window = speaking.program.A();
  ShowRunning(window);
  QAction* option = MenuItem(window, "speakClearedItem");
  EXPECT_FALSE(option->isChecked());
  option->trigger();
  EXPECT_TRUE(option->isChecked());
  EXPECT_TRUE(TestProgram::ReadFile(speaking.program.ProfilePath()).contains("speak=1\n"));
  ClearTheFirstListedIdiom(window);
  ASSERT_TRUE(WaitForSpoken(speaking.spoken, 1));
  option->trigger();
  EXPECT_TRUE(TestProgram::ReadFile(speaking.program.ProfilePath()).contains("speak=0\n"));
  ClearTheFirstListedIdiom(window);
  Control<QToolButton>(window, "bSpeak")->click();  // the last thing asked: once it is in, all is
  ASSERT_TRUE(WaitForSpoken(speaking.spoken, 2));
  speaking.program.DestroyWindows();
  EXPECT_EQ(speaking.spoken.Entries(), audio::Log(2, "spoken"));
}

TEST(WindowSpeech, WithoutTheVoiceEverySpeakControlIsGreyedAndSaysWhy) {
  SpeakingProgram speaking(false);
  MainWindow& window = speaking.program.A();
  ShowRunning(window);
  ClearTheFirstListedIdiom(window);
  auto* speaker = Control<QToolButton>(window, "bSpeak");
  EXPECT_FALSE(speaker->isEnabled());
  EXPECT_TRUE(speaker->toolTip().contains("espeak-ng")) << speaker->toolTip().toStdString();
  QTest::keyClick(&window, Qt::Key_F3);
  for (QWidget* dialog :
       std::initializer_list<QWidget*>{&window.Dialogs().NotebookBox(), &window.Dialogs().ReviewBox()}) {
    auto* speak = Control<QPushButton>(*dialog, "speakButton");
    EXPECT_FALSE(speak->isEnabled());
    EXPECT_TRUE(speak->toolTip().contains("espeak-ng"));
  }
  speaking.program.DestroyWindows();
  EXPECT_TRUE(speaking.spoken.Entries().empty());
}

}  // namespace
}  // namespace jadeink::main
