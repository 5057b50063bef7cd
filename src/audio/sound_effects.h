// The six sound effects played with Qt Multimedia.
#pragma once

#include <QSoundEffect>
#include <QString>
#include <array>
#include <memory>

#include "audio/effect_output.h"

namespace jadeink::audio {

// Loads the six wave files under exeFolder (which ends in the path separator) once, at
// construction; loading finishes in the background. Lives on the window's thread.
class SoundEffects final : public EffectOutput {
 public:
  explicit SoundEffects(const QString& exeFolder);

  void StopPlaying() override;
  void Start(engine::Effect effect) override;

  // Whether the effect's file has been loaded and can be heard (false while loading).
  bool IsLoaded(engine::Effect effect) const;
  // Whether the effect's file could not be loaded, so that it never sounds.
  bool HasFailed(engine::Effect effect) const;
  // Whether the effect is sounding now.
  bool IsPlaying(engine::Effect effect) const;

 private:
  static constexpr int EffectCount = 6;

  std::array<std::unique_ptr<QSoundEffect>, EffectCount> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace jadeink::audio
