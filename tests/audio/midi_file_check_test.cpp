// The check every piece passes before the player reads it: what it lets through and what it stops.
#include "audio/midi_file_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "midi_bytes.h"

namespace jadeink::audio {
namespace {

const std::string EndOfTrack = "00 FF 2F 00";

// Made damaged by a fuzzer: a header, then a chunk with an all-zero name and a length of -8.
// FluidSynth 2.3.1 skips back by that length and reads the same bytes for ever.
std::string Reproducer() {
  std::ifstream file(JADEINK_AUDIO_FIXTURES "/negative_chunk_length.mid", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file whose header says `tracks` tracks, followed by `chunks` as they are.
std::string WithHeader(int tracks, const std::string& chunks, std::string_view division = "00 60") {
  return "MThd" + BigEndian32Bytes(6) + HexBytes("00 01 00") + static_cast<char>(tracks) +
         HexBytes(division) + chunks;
}

std::string Chunk(const std::string& name, const std::string& hexData) {
  const std::string data = HexBytes(hexData);
  return name + BigEndian32Bytes(static_cast<std::uint32_t>(data.size())) + data;
}

TEST(MidiProblem, LetsThroughWhatThePlayerReadsToTheEnd) {
  const std::pair<const char*, std::string> cases[] = {
      {"one track", MidiFile({"00 C0 05 00 90 3C 40 10 80 3C 00 " + EndOfTrack})},
      {"bytes after the end-of-track event", MidiFile({EndOfTrack + " 00 C0 05 01 02"})},
      {"a track without an end-of-track event", MidiFile({"00 C0 05"})},
      {"a chunk of another kind after the tracks the player reads",
       MidiFile({EndOfTrack}) + Chunk("XFIH", "01 02 03")},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(MidiProblem(bytes), std::nullopt);
  }
}

TEST(MidiProblem, StopsWhatThePlayerCannotReadOrWouldReadForEver) {
  std::string minusFour = Reproducer();
  minusFour.back() = '\xFC';
  std::string longHeader = MidiFile({EndOfTrack});
  longHeader[7] = 7;
  const std::string track = Chunk("MTrk", EndOfTrack);
  const std::pair<std::string, const char*> cases[] = {
      {Reproducer(), "is cut short: a chunk ends before its stated length"},
      {minusFour, "is cut short: a chunk ends before its stated length"},
      {"RIFF", "is not a MIDI file"},
      {"MThd", "is cut short: its MIDI header is incomplete"},
      {longHeader, "is damaged: its MIDI header is longer than six bytes"},
      {MidiFile({EndOfTrack}).replace(9, 1, "\x03"), "is of a MIDI format other than 0, 1 and 2"},
      {WithHeader(1, track, "E7 28"),
       "keeps time in SMPTE frames or without ticks, which the player cannot follow"},
      {WithHeader(1, track, "00 00"),
       "keeps time in SMPTE frames or without ticks, which the player cannot follow"},
      {WithHeader(1, ""), "holds no track, so there is no music to play"},
      {WithHeader(0, track), "holds no track, so there is no music to play"},
      {WithHeader(1, track + "MTr"), "is cut short: its last chunk has no whole header"},
      // The player would read the second chunk's name and length as lengths, and the -8 sends it
      // back to read them again.
      {WithHeader(1, Chunk("XXXX", "") + HexBytes("FF FF FF F8 00 00 00 00") + track),
       "is damaged: a chunk where the player reads a track is not one"},
      {WithHeader(2, track + Chunk("XXXX", "")),
       "is damaged: a chunk where the player reads a track is not one"},
      // The note's last byte would be read from the next chunk's name.
      {WithHeader(2, Chunk("MTrk", "00 90 3C") + track), "is damaged: a track cannot be read to its end"},
      {MidiFile({"00 05 00 " + EndOfTrack}), "is damaged: a track cannot be read to its end"},
  };
  for (const auto& [bytes, problem] : cases) {
    SCOPED_TRACE(problem);
    EXPECT_EQ(MidiProblem(bytes), problem);
  }
}

TEST(MidiFileProblem, ReadsTheFileAndTellsWhyItCannot) {
  EXPECT_EQ(MidiFileProblem(JADEINK_AUDIO_FIXTURES "/negative_chunk_length.mid"),
            "is cut short: a chunk ends before its stated length");
  EXPECT_EQ(MidiFileProblem(JADEINK_AUDIO_ASSETS "/midi/molihua.mid"), std::nullopt);
  EXPECT_EQ(MidiFileProblem(JADEINK_AUDIO_FIXTURES), "is a folder, not a MIDI file");
  EXPECT_EQ(MidiFileProblem("/nonexistent/piece.mid"), "cannot be read: No such file or directory");
}

}  // namespace
}  // namespace jadeink::audio
