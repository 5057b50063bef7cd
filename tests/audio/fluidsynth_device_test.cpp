// The FluidSynth music device rendering into buffers: our pieces play to their end; bad files fail.
#include "audio/fluidsynth_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "audio/reply_number.h"

namespace jadeink::audio {
namespace {

int Read(const std::optional<std::string>& reply) { return ReadReplyNumber(reply.value_or("")); }

// Also: each piece leaves the synthesiser's polyphony twice the voices it needs at its busiest.
TEST(FluidSynthDevice, EachOfOurPiecesReachesItsLengthInOneToThreeMinutes) {
  FluidSynthDevice device(DefaultSoundFont, AudioOutput::Buffer);
  for (const char* name : {"molihua.mid", "caiyun.mid", "hanmei.mid"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(device.OpenPiece(std::string(JADEINK_AUDIO_ASSETS "/midi/") + name), std::nullopt);
    device.Play();
    constexpr int Frames = MusicSampleRate / 10;
    int renderedFrames = 0;
    int peak = 0;
    int busiestVoices = 0;
    while (Read(device.Position()) < Read(device.Length()) && renderedFrames < 200 * MusicSampleRate) {
      for (std::int16_t sample : device.Render(Frames))
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
      busiestVoices = std::max(busiestVoices, device.VoicesSounding());
      renderedFrames += Frames;
    }
    const double seconds = static_cast<double>(renderedFrames) / MusicSampleRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
    EXPECT_GT(Read(device.Length()), 0);
    EXPECT_GT(peak, 1000) << "silent";
    EXPECT_LE(2 * busiestVoices, MusicPolyphony);
    device.Stop();
    device.Close();
    EXPECT_EQ(device.Length(), std::nullopt);
  }
}

TEST(FluidSynthDevice, FilesThatAreNotMidiFailToOpen) {
  const std::string textFile = testing::TempDir() + "not_midi.mid";
  std::ofstream(textFile) << "this is not a MIDI file\n";
  FluidSynthDevice device(DefaultSoundFont, AudioOutput::Buffer);
  for (const std::string& path : {textFile, std::string("/nonexistent/piece.mid"), std::string("")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(device.OpenPiece(path), OpenError::NotMidi);
    EXPECT_FALSE(device.Open(path));
    // The commands that follow a failed open find nothing to act on.
    device.Play();
    EXPECT_EQ(device.Length(), std::nullopt);
    EXPECT_EQ(device.Position(), std::nullopt);
    device.Stop();
    device.Close();
  }
}

TEST(FluidSynthDevice, AMissingSoundFontFailsToOpen) {
  FluidSynthDevice device("/nonexistent/font.sf2", AudioOutput::Buffer);
  EXPECT_EQ(device.OpenPiece(JADEINK_AUDIO_ASSETS "/midi/molihua.mid"), OpenError::NoSoundFont);
}

}  // namespace
}  // namespace jadeink::audio
