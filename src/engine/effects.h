// The sound file of each effect, relative to the program's folder.
#pragma once

#include <string_view>

#include "engine/types.h"

namespace jadeink::engine {

constexpr std::string_view EffectPath(Effect effect) {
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

}  // namespace jadeink::engine
