// The layout of a PCM WAV, and the sizes a streamed one leaves open filled in.
#include "speech/wav_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace jadeink::speech {
namespace {

std::string Le32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string Le16(std::uint16_t value) { return Le32(value).substr(0, 2); }

// A mono 16-bit WAV at 22050 Hz, the voice's format, with the sizes given (a stream's placeholders
// by default) and `extra` chunks before the data.
std::string Wav(const std::string& samples, std::uint32_t riffSize = 0x7FFFF024,
                std::uint32_t dataSize = 0x7FFFF000, const std::string& extra = "") {
  const std::string format = Le16(1) + Le16(1) + Le32(22050) + Le32(44100) + Le16(2) + Le16(16);
  return "RIFF" + Le32(riffSize) + "WAVE" + "fmt " + Le32(16) + format + extra + "data" + Le32(dataSize) +
         samples;
}

TEST(WavData, ReadsTheFormatAndTheSamplesAStreamHolds) {
  const std::string wav = Wav(std::string(9, '\x01'));  // four frames and a half
  const auto layout = ReadWavLayout(wav);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->sampleRate, 22050);
  EXPECT_EQ(layout->channels, 1);
  EXPECT_EQ(layout->bitsPerSample, 16);
  EXPECT_EQ(layout->samplesOffset, 44u);
  EXPECT_EQ(layout->samplesSize, 8u);
}

TEST(WavData, SkipsOtherChunksWithTheirPadding) {
  const std::string list = "LIST" + Le32(3) + "abc" + '\0';
  const auto layout = ReadWavLayout(Wav(std::string(4, '\x02'), 0, 4, list));
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->samplesOffset, 56u);
  EXPECT_EQ(layout->samplesSize, 4u);
}

TEST(WavData, FillsInTheSizesAndDropsTheHalfFrame) {
  const auto filled = WithSizesFilledIn(Wav(std::string(9, '\x01')));
  ASSERT_TRUE(filled);
  EXPECT_EQ(*filled, Wav(std::string(8, '\x01'), 44, 8));
}

TEST(WavData, RefusesWhatIsNoPcmWav) {
  std::string floatFormat = Wav("abcd");
  floatFormat[20] = 3;
  std::string dataBeforeFormat = "RIFF" + Le32(12) + "WAVE" + "data" + Le32(0);
  for (const std::string& bytes : {std::string(), std::string("RIFF"), Wav("ab").replace(8, 4, "AVI "),
                                   floatFormat, dataBeforeFormat, Wav("").substr(0, 40)}) {
    EXPECT_FALSE(ReadWavLayout(bytes));
    EXPECT_FALSE(WithSizesFilledIn(bytes));
  }
}

}  // namespace
}  // namespace jadeink::speech
