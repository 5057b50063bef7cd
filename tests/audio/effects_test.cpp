// Sound effects: the Sound option's gate and the stop-first choice, and the Qt output's loading.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <future>
#include <string>
#include <vector>

#include "audio/effect_files.h"
#include "audio/effect_thread.h"
#include "audio/play_effect.h"
#include "audio/sound_effects.h"
#include "support/wait_until.h"
#include "thread_log.h"

namespace jadeink::audio {
namespace {

using engine::Effect;

class RecordingOutput final : public EffectOutput {
 public:
  void StopPlaying() override { log.push_back("stop"); }
  void Start(Effect effect) override { log.push_back("start " + std::string(EffectPath(effect))); }
  Log log;
};

TEST(PlayEffect, SoundGatesEverythingAndStopFirstStopsBeforeStarting) {
  struct Case {
    std::int32_t sound;
    bool stopFirst;
    Log expected;
  };
  const std::vector<Case> cases{
      {0, false, {}},
      {0, true, {}},
      {1, false, {"start sound/xiaoshi.wav"}},
      {1, true, {"stop", "start sound/xiaoshi.wav"}},
      {-3, true, {"stop", "start sound/xiaoshi.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sound " << c.sound << ", stop first " << c.stopFirst);
    RecordingOutput output;
    PlayEffect(output, c.sound, Effect::Vanish, c.stopFirst);
    EXPECT_EQ(output.log, c.expected);
  }
}

constexpr Effect AllEffects[] = {Effect::Appear,     Effect::Vanish,   Effect::BonusEarned,
                                 Effect::BonusSpent, Effect::GameOver, Effect::Button};

int argc = 1;
char appName[] = "audio_tests";
char* argv[] = {appName, nullptr};

QCoreApplication& App() {
  static QCoreApplication app(argc, argv);
  return app;
}

class ThreadOutput final : public EffectOutput {
 public:
  explicit ThreadOutput(ThreadLog& log) : log_(log) { log_.Add("made"); }
  ~ThreadOutput() override { log_.Add("released"); }
  void StopPlaying() override { log_.Add("stop"); }
  void Start(Effect effect) override { log_.Add("start " + std::string(EffectPath(effect))); }

 private:
  ThreadLog& log_;
};

// A slow audio start holds nobody: what is asked meanwhile is dropped, what comes after is played
// in order, and the output is made, used and released on the effect thread alone.
TEST(EffectThread, DropsEffectsWhileTheOutputIsMadeThenPlaysInOrderOnItsOwnThread) {
  App();
  ThreadLog log;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  {
    EffectThread effects([&log, released] {
      released.wait();
      return std::make_unique<ThreadOutput>(log);
    });
    effects.Start(Effect::Button);
    effects.StopPlaying();
    EXPECT_FALSE(effects.Ready());
    release.set_value();
    ASSERT_TRUE(testing::WaitUntil([&] { return effects.Ready(); }));
    PlayEffect(effects, 1, Effect::Vanish, true);
    effects.Start(Effect::GameOver);
    ASSERT_TRUE(log.WaitForSize(4));
  }
  EXPECT_EQ(log.Entries(),
            (Log{"made", "stop", "start sound/xiaoshi.wav", "start sound/gameover.wav", "released"}));
}

// Lets Qt's loading run until every effect is in the state `reached` asks for; whether they all are.
bool WaitForEveryEffect(const SoundEffects& effects, bool (SoundEffects::*reached)(Effect) const) {
  return testing::WaitUntil([&] {
    return std::all_of(std::begin(AllEffects), std::end(AllEffects),
                       [&](Effect e) { return (effects.*reached)(e); });
  });
}

TEST(SoundEffects, MissingFilesPlayNothingAndCrashNothing) {
  App();
  SoundEffects effects(QStringLiteral("/nonexistent/folder/"));
  for (Effect effect : AllEffects) {
    effects.Start(effect);
    effects.StopPlaying();
    // Started while its file is still being looked for, it is stopped all the same.
    EXPECT_FALSE(effects.IsPlaying(effect));
    EXPECT_FALSE(effects.IsLoaded(effect));
  }
  // Each search ends in failure; waiting for it also keeps Qt's loading thread from still
  // working while the program ends, which reads memory the ending program has freed.
  EXPECT_TRUE(WaitForEveryEffect(effects, &SoundEffects::HasFailed));
}

TEST(SoundEffects, LoadsOurSixFiles) {
  App();
  SoundEffects effects(QStringLiteral(JADEINK_AUDIO_ASSETS "/"));
  ASSERT_TRUE(WaitForEveryEffect(effects, &SoundEffects::IsLoaded));
  effects.Start(Effect::Button);
  EXPECT_TRUE(effects.IsPlaying(Effect::Button));
  effects.Start(Effect::GameOver);
  EXPECT_TRUE(effects.IsPlaying(Effect::GameOver));
  EXPECT_FALSE(effects.IsPlaying(Effect::Button)) << "an effect ends the one still playing";
  effects.StopPlaying();
  EXPECT_FALSE(effects.IsPlaying(Effect::GameOver));
}

}  // namespace
}  // namespace jadeink::audio
