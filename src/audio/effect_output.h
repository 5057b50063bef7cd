// Where the sound effects go: one effect sounds at a time.
#pragma once

#include "engine/types.h"

namespace jadeink::audio {

class EffectOutput {
 public:
  virtual ~EffectOutput() = default;

  // Ends the effect that is playing, if any.
  virtual void StopPlaying() = 0;
  // Starts the effect and returns at once, ending the one still playing (or restarting the same
  // one). An effect whose file could not be loaded plays nothing and ends nothing.
  virtual void Start(engine::Effect effect) = 0;
};

}  // namespace jadeink::audio
