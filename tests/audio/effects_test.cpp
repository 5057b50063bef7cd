// Sound effects: the Sound option's gate and the stop-first choice, and the Qt output's loading.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <string>
#include <vector>

#include "audio/play_effect.h"
#include "audio/sound_effects.h"
#include "engine/effects.h"

namespace jadeink::audio {
namespace {

using engine::Effect;
using Log = std::vector<std::string>;

class RecordingOutput final : public EffectOutput {
 public:
  void StopPlaying() override { log.push_back("stop"); }
  void Start(Effect effect) override { log.push_back("start " + std::string(engine::EffectPath(effect))); }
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
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", stop first " << c.stopFirst);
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

TEST(SoundEffects, MissingFilesPlayNothingAndCrashNothing) {
  App();
  SoundEffects effects(QStringLiteral("/nonexistent/folder/"));
  for (Effect effect : AllEffects) {
    effects.Start(effect);
    effects.StopPlaying();
    EXPECT_FALSE(effects.IsLoaded(effect));
  }
}

TEST(SoundEffects, LoadsOurSixFiles) {
  App();
  SoundEffects effects(QStringLiteral(JADEINK_AUDIO_ASSETS "/"));
  auto allLoaded = [&] {
    return std::all_of(std::begin(AllEffects), std::end(AllEffects), [&](Effect e) { return effects.IsLoaded(e); });
  };
  QElapsedTimer waited;
  waited.start();
  while (!allLoaded() && waited.elapsed() < 10'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(allLoaded());
  effects.Start(Effect::Button);
  effects.Start(Effect::GameOver);
}

}  // namespace
}  // namespace jadeink::audio
