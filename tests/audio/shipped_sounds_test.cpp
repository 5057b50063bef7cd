// Every effect file the build ships is a valid, short, audible 16-bit PCM wave file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "audio/byte_order.h"
#include "audio/effect_files.h"

namespace jadeink::audio {
namespace {

// The format chunk's four fields and the data chunk's samples, interleaved by frame.
struct Wave {
  int format = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks; nothing when the file is not a RIFF WAVE file with a format and a
// data chunk that lie within it.
std::optional<Wave> ReadWave(const std::string& path) {
  // A file that cannot be opened reads as no bytes, which the size check below turns into nothing.
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  // The RIFF size counts every byte after its own eight-byte header, so a 1000-byte file must
  // state 992.
  if (ReadLittleEndian(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;
  Wave wave;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = ReadLittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    // Byte rate and block align, at offsets 8 and 12, are skipped.
    if (id == "fmt " && size >= 16) {
      wave.format = static_cast<int>(ReadLittleEndian(bytes, body, 2));
      wave.channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
      wave.sampleRate = static_cast<int>(ReadLittleEndian(bytes, body + 4, 4));
      wave.bitsPerSample = static_cast<int>(ReadLittleEndian(bytes, body + 14, 2));
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      // An odd size cannot hold whole two-byte samples; samples are read as 16-bit words whatever
      // bitsPerSample says, which the test checks separately.
      if (size % 2 != 0) return std::nullopt;
      for (std::size_t i = 0; i < size; i += 2)
        wave.samples.push_back(static_cast<std::int16_t>(ReadLittleEndian(bytes, body + i, 2)));
      return wave;
    }
    // Chunk bodies are padded to even length: a 5-byte chunk at offset 12 puts the next one at 12
    // + 8 + 5 + 1 = 26.
    at = body + size + size % 2;
  }
  return std::nullopt;
}

TEST(ShippedSounds, EveryEffectIsAShortAudible16BitPcmWave) {
  for (engine::Effect effect :
       {engine::Effect::Appear, engine::Effect::Vanish, engine::Effect::BonusEarned,
        engine::Effect::BonusSpent, engine::Effect::GameOver, engine::Effect::Button}) {
    const std::string path = std::string(JADEINK_AUDIO_ASSETS "/") + std::string(EffectPath(effect));
    SCOPED_TRACE(path);
    const auto wave = ReadWave(path);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_TRUE(wave->channels == 1 || wave->channels == 2);
    EXPECT_EQ(wave->sampleRate, 44100);
    // Every frame must hold one sample per channel before the duration divides by the channel
    // count.
    ASSERT_EQ(wave->samples.size() % static_cast<std::size_t>(wave->channels), 0u);
    // Frames over the rate: 8820 stereo samples at 44100 Hz give 8820 / 2 / 44100 = 0.1 seconds.
    const double seconds = static_cast<double>(wave->samples.size()) / wave->channels / wave->sampleRate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    for (std::int16_t sample : wave->samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    // A peak at full scale, including 32768 from a sample of -32768, counts as clipped.
    EXPECT_LT(peak, 32767) << "clipped";
    // A click at either end would be heard at every play.
    EXPECT_LT(std::abs(wave->samples.front()), 200);
    EXPECT_LT(std::abs(wave->samples.back()), 200);
  }
}

}  // namespace
}  // namespace jadeink::audio
