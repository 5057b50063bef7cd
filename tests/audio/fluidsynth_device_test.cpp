// The FluidSynth music device rendering into buffers: our pieces play to their end; bad files fail.
#include "audio/fluidsynth_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/music_cycle.h"
#include "midi_bytes.h"

namespace jadeink::audio {
namespace {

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
    while (!device.Finished() && renderedFrames < 200 * MusicSampleRate) {
      for (std::int16_t sample : device.Render(Frames))
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
      busiestVoices = std::max(busiestVoices, device.VoicesSounding());
      renderedFrames += Frames;
    }
    const double seconds = static_cast<double>(renderedFrames) / MusicSampleRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
    ASSERT_TRUE(device.PieceTicks());
    EXPECT_GT(device.PieceTicks()->Length, 0);
    EXPECT_GE(device.PieceTicks()->Position, device.PieceTicks()->Length);
    EXPECT_GT(peak, 1000) << "silent";
    EXPECT_LE(2 * busiestVoices, MusicPolyphony);
    device.Stop();
    EXPECT_EQ(device.PieceTicks(), std::nullopt);
  }
}

TEST(FluidSynthDevice, FilesThatAreNotMidiFailToOpen) {
  const std::string textFile = ::testing::TempDir() + "not_midi.mid";
  std::ofstream(textFile) << "this is not a MIDI file\n";
  FluidSynthDevice device(DefaultSoundFont, AudioOutput::Buffer);
  for (const std::string& path : {textFile, std::string("/nonexistent/piece.mid"), std::string("")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(device.OpenPiece(path), OpenError::NotMidi);
    EXPECT_FALSE(device.Open(path));
    // The commands that follow a failed open find nothing to act on.
    device.Play();
    EXPECT_TRUE(device.Finished());
    EXPECT_EQ(device.PieceTicks(), std::nullopt);
    device.Stop();
  }
}

// The sound of a piece from its start until it has ended and two seconds more, for its voices to die.
std::vector<std::int16_t> RenderWhole(FluidSynthDevice& device, const std::string& path) {
  EXPECT_EQ(device.OpenPiece(path), std::nullopt);
  device.Play();
  constexpr int Frames = MusicSampleRate / 10;
  std::vector<std::int16_t> sound;
  while (!device.Finished() && sound.size() < 400U * MusicSampleRate) {
    const std::vector<std::int16_t> part = device.Render(Frames);
    sound.insert(sound.end(), part.begin(), part.end());
  }
  const std::vector<std::int16_t> tail = device.Render(2 * MusicSampleRate);
  sound.insert(sound.end(), tail.begin(), tail.end());
  device.Stop();
  return sound;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Program changes on several channels, running status, a bank select to a bank without the
// program and a missing drum kit (FluidSynth falls back to other presets), percussion on channel
// 10, and a channel left on the program it starts with.
std::string FixturePiece() {
  const std::string end = " 00 FF 2F 00";
  return MidiFile({"00 FF 51 03 07 A1 20" + end,
                   "00 C0 19 00 90 3C 50 60 80 3C 00 00 90 40 50 60 80 40 00" + end,
                   "00 B1 00 08 00 C1 30 00 91 37 50 81 40 81 37 00" + end,
                   "00 C2 49 00 92 48 50 60 82 48 00 00 C2 50 00 92 4A 50 60 82 4A 00" + end,
                   "00 C9 01 00 99 24 64 30 89 24 00 00 99 26 64 30 89 26 00 00 99 2A 64 30 89 2A 00" + end,
                   "00 93 30 40 81 00 83 30 00" + end});
}

// One device of each kind plays every piece in turn, so the subset device also loads the font
// anew between pieces.
TEST(FluidSynthDevice, SoundsTheSameBitForBitWithThePiecesPresetsAsWithTheWholeFont) {
  if (!std::filesystem::exists(DefaultSoundFont))
    GTEST_SKIP() << "no General MIDI font at " << DefaultSoundFont;
  FluidSynthDevice whole(DefaultSoundFont, AudioOutput::Buffer, FontPresets::All);
  FluidSynthDevice subset(DefaultSoundFont, AudioOutput::Buffer, FontPresets::PieceOnly);
  const std::string pieces[] = {
      WriteFile("fixture.mid", FixturePiece()), JADEINK_AUDIO_ASSETS "/midi/molihua.mid",
      JADEINK_AUDIO_ASSETS "/midi/caiyun.mid", JADEINK_AUDIO_ASSETS "/midi/hanmei.mid"};
  for (const std::string& piece : pieces) {
    SCOPED_TRACE(piece);
    const std::vector<std::int16_t> expected = RenderWhole(whole, piece);
    const std::vector<std::int16_t> sound = RenderWhole(subset, piece);
    ASSERT_EQ(sound.size(), expected.size());
    const auto difference = std::mismatch(sound.begin(), sound.end(), expected.begin());
    EXPECT_TRUE(difference.first == sound.end())
        << "first different sample at " << difference.first - sound.begin();
    EXPECT_GT(*std::max_element(sound.begin(), sound.end()), 1000) << "silent";
    EXPECT_GT(subset.PresetsLoaded(), 0);
    EXPECT_LT(4 * subset.PresetsLoaded(), whole.PresetsLoaded());
  }
}

TEST(FluidSynthDevice, APieceWhoseProgramsCannotBeKnownGetsTheWholeFont) {
  if (!std::filesystem::exists(DefaultSoundFont))
    GTEST_SKIP() << "no General MIDI font at " << DefaultSoundFont;
  FluidSynthDevice whole(DefaultSoundFont, AudioOutput::Buffer, FontPresets::All);
  FluidSynthDevice subset(DefaultSoundFont, AudioOutput::Buffer, FontPresets::PieceOnly);
  // Past the one track the header counts, which the player reads, a track with a note-on cut short
  // by its end: the program reader reads every track and cannot be sure of what follows.
  const std::string piece = WriteFile(
      "cut.mid", MidiFile({"00 C0 05 00 FF 2F 00"}) + "MTrk" + BigEndian32Bytes(3) + HexBytes("00 90 3C"));
  ASSERT_EQ(whole.OpenPiece(piece), std::nullopt);
  ASSERT_EQ(subset.OpenPiece(piece), std::nullopt);
  EXPECT_EQ(subset.PresetsLoaded(), whole.PresetsLoaded());
}

// FluidSynth's reader would loop for ever on this file (in the audio thread, which closing the
// piece then waits for): it never gets it, and the music cycle goes straight on to the next piece.
TEST(FluidSynthDevice, ADamagedPieceIsRefusedAndTheMusicGoesOnWithTheNext) {
  FluidSynthDevice device(DefaultSoundFont, AudioOutput::Buffer);
  const std::string damaged = JADEINK_AUDIO_FIXTURES "/negative_chunk_length.mid";
  EXPECT_EQ(device.OpenPiece(damaged), OpenError::Damaged);
  const MusicList musicList{damaged, JADEINK_AUDIO_ASSETS "/midi/molihua.mid"};
  const std::atomic<std::int32_t> music{1};
  MusicCycle cycle(device, musicList, music);
  cycle.RunCycle();
  EXPECT_FALSE(cycle.MusicDeviceOpen());
  cycle.RunCycle();
  EXPECT_TRUE(cycle.MusicDeviceOpen());
  EXPECT_FALSE(device.Finished());
  cycle.CloseOpenPiece();
}

TEST(FluidSynthDevice, AMissingSoundFontFailsToOpen) {
  FluidSynthDevice device("/nonexistent/font.sf2", AudioOutput::Buffer);
  EXPECT_EQ(device.OpenPiece(JADEINK_AUDIO_ASSETS "/midi/molihua.mid"), OpenError::NoSoundFont);
}

}  // namespace
}  // namespace jadeink::audio
