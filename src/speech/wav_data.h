// The layout of a PCM WAV file: its format and where its samples lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jadeink::speech {

struct WavLayout {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::size_t samplesOffset = 0;  // where the data chunk's bytes start
  std::size_t samplesSize = 0;    // whole frames only
};

// The layout of 8- or 16-bit integer PCM in a RIFF WAVE file. A data chunk whose size runs past
// the end, as in a WAV streamed before its length was known, holds the bytes that are there.
// Nothing for anything else.
std::optional<WavLayout> ReadWavLayout(std::string_view bytes);

// The WAV with its RIFF and data sizes set to the bytes it holds, and any bytes past its samples
// dropped, so that every reader plays all of it; nothing when it is no such WAV.
std::optional<std::string> WithSizesFilledIn(std::string bytes);

}  // namespace jadeink::speech
