// The window's sound: effects as the option Sound allows, and the music thread started with the
// window, steered by the option Music, and stopped with its piece closed before the window goes.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/recording_device.h"
#include "audio/thread_log.h"
#include "program_fixture.h"
#include "support/wait_until.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

using testing::Control;
using testing::MenuItem;
using testing::ShowRunning;
using testing::TestProgram;

// Written down by the window's effect output, which plays on a thread of its own; an effect
// start may be held back until the test lets it go.
class EffectLog : public audio::ThreadLog {
 public:
  void HoldStart() { held_ = true; }
  void ReleaseStart() { release_.set_value(); }
  void WaitIfHeld() const {
    if (held_) released_.wait();
  }

 private:
  bool held_ = false;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

class RecordingEffects final : public audio::EffectOutput {
 public:
  explicit RecordingEffects(EffectLog& log) : log_(log) {}
  void StopPlaying() override { log_.Add("stop"); }
  void Start(engine::Effect effect) override {
    log_.Add("start " + std::to_string(static_cast<int>(effect)));
  }

 private:
  EffectLog& log_;
};

struct SoundingProgram {
  MainWindow::Options Sounding() {
    MainWindow::Options options;
    options.MakeEffects = [this](const std::string&) {
      effects.WaitIfHeld();
      return std::make_unique<RecordingEffects>(effects);
    };
    options.MakeMusicDevice = [this] { return std::make_unique<audio::LentDevice>(device); };
    return options;
  }

  EffectLog effects;
  audio::RecordingDevice device;
  TestProgram program{Sounding()};
};

void EnterButton(QPushButton* button) {
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(button, &enter);
}

TEST(WindowAudio, ButtonEffectPlaysWhileSoundIsOnAndNotAfterItIsSwitchedOff) {
  SoundingProgram sounding;
  MainWindow& window = sounding.program.A();
  ShowRunning(window);
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return window.EffectsReady(); }));
  const std::string button = "start " + std::to_string(static_cast<int>(engine::Effect::Button));
  EnterButton(Control<QPushButton>(window, "bNewGame"));
  MenuItem(window, "miSound")->trigger();
  EnterButton(Control<QPushButton>(window, "bHighScore"));  // not heard
  MenuItem(window, "miSound")->trigger();
  EnterButton(Control<QPushButton>(window, "bHighScore"));
  // The effect thread plays in order: once this last one is in, anything the off switch let
  // through would be in before it.
  window.PlayEffect(engine::Effect::GameOver, false);
  const std::string last = "start " + std::to_string(static_cast<int>(engine::Effect::GameOver));
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] {
    const std::vector<std::string> entries = sounding.effects.Entries();
    return !entries.empty() && entries.back() == last;
  }));
  EXPECT_EQ(sounding.effects.Entries(), std::vector<std::string>({"stop", button, "stop", button, last}));
}

// With Sound off at start nothing is made for the effects; switching it on makes them, and the
// next effect is heard.
TEST(WindowAudio, EffectsAreMadeOnlyOnceSoundIsOn) {
  SoundingProgram sounding;
  sounding.program.WriteProfile("[JadeInkBoard]\nsound=0\n");
  MainWindow& window = sounding.program.A();
  ShowRunning(window);
  EXPECT_FALSE(window.EffectsReady());
  EnterButton(Control<QPushButton>(window, "bNewGame"));  // not heard

  MenuItem(window, "miSound")->trigger();
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return window.EffectsReady(); }));
  EnterButton(Control<QPushButton>(window, "bHighScore"));
  ASSERT_TRUE(sounding.effects.WaitForSize(2));
  const std::string button = "start " + std::to_string(static_cast<int>(engine::Effect::Button));
  EXPECT_EQ(sounding.effects.Entries(), std::vector<std::string>({"stop", button}));
}

// Finding the audio device may take long: meanwhile the window is on screen with its first game,
// plays, and closes, and the records are saved before the program waits for the audio's end.
TEST(WindowAudio, TheWindowPlaysAndClosesWhileTheEffectsAreStillStarting) {
  SoundingProgram sounding;
  sounding.effects.HoldStart();
  MainWindow& window = sounding.program.A();
  ShowRunning(window);
  EXPECT_FALSE(window.EffectsReady());
  EXPECT_GT(window.Targets().count(), 0);

  const int cursorCell = window.Board().Cursor().Cell();
  QTest::keyClick(&window.Board(), Qt::Key_Right);
  EXPECT_NE(window.Board().Cursor().Cell(), cursorCell);
  EnterButton(Control<QPushButton>(window, "bNewGame"));  // no effect yet, and no wait for one
  MenuItem(window, "miLevel3")->trigger();
  EXPECT_EQ(window.Game().State.Level, 3);

  window.close();
  EXPECT_FALSE(window.isVisible());
  sounding.effects.ReleaseStart();
  sounding.program.DestroyWindows();
  EXPECT_TRUE(sounding.effects.Entries().empty());
  EXPECT_TRUE(QFile::exists(sounding.program.HighScorePath()));
}

// One poll every half second: each wait below is a few polls long.
TEST(WindowAudio, MusicFollowsTheOptionAndEndsWithTheWindow) {
  SoundingProgram sounding;
  for (const char* name : {"a.mid", "b.MID"})
    TestProgram::WriteFile(sounding.program.ProgramFolder() + "midi/" + name, "MThd");
  MainWindow& window = sounding.program.A();
  ShowRunning(window);
  ASSERT_EQ(window.MusicList().size(), 2u) << "in " << window.ExeFolder();
  const auto opened = [&] { return sounding.device.Opened().size(); };
  const auto last = [&] { return sounding.device.Log().back(); };
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return opened() == 1; }));

  MenuItem(window, "miMusic")->trigger();  // off: the piece is stopped and closed
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return last() == "stop"; }));
  MenuItem(window, "miMusic")->trigger();  // on again: the next piece, not the interrupted one
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return opened() == 2; }));
  const std::vector<std::string> pieces = sounding.device.Opened();
  EXPECT_NE(pieces[0], pieces[1]);

  sounding.program.DestroyWindows();
  const std::vector<std::string> log = sounding.device.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "stop");
  // The thread has ended and given its device back: no poll can come after the window.
  EXPECT_FALSE(sounding.device.Lent());
}

}  // namespace
}  // namespace jadeink::main
