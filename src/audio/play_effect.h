// Playing one sound effect, as the option Sound allows.
#pragma once

#include <cstdint>

#include "audio/effect_output.h"
#include "engine/types.h"

namespace jadeink::audio {

// With Sound 0 nothing at all happens (an effect still playing goes on to its end); otherwise the
// playing effect is stopped first if asked, and the effect started.
void PlayEffect(EffectOutput& output, std::int32_t sound, engine::Effect effect, bool stopFirst);

}  // namespace jadeink::audio
