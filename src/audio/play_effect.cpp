// Playing one sound effect, as the option Sound allows.
#include "audio/play_effect.h"

namespace jadeink::audio {

void PlayEffect(EffectOutput& output, std::int32_t sound, engine::Effect effect, bool stopFirst) {
  if (sound == 0) return;
  if (stopFirst) output.StopPlaying();
  output.Start(effect);
}

}  // namespace jadeink::audio
