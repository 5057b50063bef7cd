// The six sound effects played with Qt Multimedia.
#include "audio/sound_effects.h"

#include <QUrl>

#include "audio/effect_files.h"

namespace jadeink::audio {
namespace {

constexpr std::array AllEffects{engine::Effect::Appear,      engine::Effect::Vanish,
                                engine::Effect::BonusEarned, engine::Effect::BonusSpent,
                                engine::Effect::GameOver,    engine::Effect::Button};

// Each effect is stored at its enum value, so every Effect must lie within 0 to EffectCount - 1;
// the order of AllEffects does not matter.
int IndexOf(engine::Effect effect) { return static_cast<int>(effect); }

}  // namespace

SoundEffects::SoundEffects(const QString& exeFolder) {
  static_assert(AllEffects.size() == EffectCount);
  for (engine::Effect effect : AllEffects) {
    auto& sound = effects_[IndexOf(effect)];
    sound = std::make_unique<QSoundEffect>();
    const std::string_view relative = EffectPath(effect);
    const QString path =
        exeFolder + QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size()));
    // QSoundEffect loads in the background, and its status moves to Ready or Error later; until
    // then IsLoaded and HasFailed are both false.
    sound->setSource(QUrl::fromLocalFile(path));
  }
}

void SoundEffects::StopPlaying() {
  if (playing_) playing_->stop();
  playing_ = nullptr;
}

void SoundEffects::Start(engine::Effect effect) {
  QSoundEffect* sound = effects_[IndexOf(effect)].get();
  // Returning before StopPlaying leaves whatever effect is already sounding untouched when this
  // one failed to load.
  if (sound->status() == QSoundEffect::Error) return;
  // At most one effect sounds at a time: the previous one is stopped first, even when it is this
  // same effect being restarted.
  StopPlaying();
  sound->play();
  playing_ = sound;
}

bool SoundEffects::IsLoaded(engine::Effect effect) const {
  return effects_[IndexOf(effect)]->status() == QSoundEffect::Ready;
}

bool SoundEffects::HasFailed(engine::Effect effect) const {
  return effects_[IndexOf(effect)]->status() == QSoundEffect::Error;
}

bool SoundEffects::IsPlaying(engine::Effect effect) const { return effects_[IndexOf(effect)]->isPlaying(); }

}  // namespace jadeink::audio
