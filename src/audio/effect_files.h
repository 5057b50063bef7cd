// The sound file of each effect the engine raises, relative to the program's folder.
#pragma once

#include <string_view>

#include "engine/types.h"

namespace jadeink::audio {

constexpr std::string_view EffectPath(engine::Effect effect) {
  using engine::Effect;
  switch (effect) {
    case Effect::Appear:
      return "sound/chuxian.wav";
    case Effect::Vanish:
      return "sound/xiaoshi.wav";
    case Effect::BonusEarned:
      return "sound/juezhaoa.wav";
    case Effect::BonusSpent:
      return "sound/juezhao.wav";
    case Effect::GameOver:
      return "sound/gameover.wav";
    case Effect::Button:
      return "sound/button.wav";
  }
  return {};
}

}  // namespace jadeink::audio
