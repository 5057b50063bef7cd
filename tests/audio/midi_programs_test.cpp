// Reading the program changes of a MIDI file as the player reads it, and refusing what it cannot be sure of.
#include "audio/midi_programs.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi_bytes.h"

namespace jadeink::audio {
namespace {

// Turns an optional program set into its programs in ascending order, so each case can list them
// as plain numbers; a nullopt gives an empty list, because the loop condition checks the set
// before its size.
std::vector<int> Programs(const std::optional<ProgramSet>& set) {
  std::vector<int> programs;
  for (std::size_t program = 0; set && program < set->size(); ++program)
    if (set->test(program)) programs.push_back(static_cast<int>(program));
  return programs;
}

// One file the reader must accept, with the programs it must report in ascending order; `what`
// names the case in the failure trace.
struct ReadableCase {
  const char* what;
  std::string file;
  std::vector<int> programs;
};

TEST(ProgramsInMidi, FindsEveryProgramChangeTheWayThePlayerReadsTheFile) {
  // The end-of-track meta event with a zero delta time, appended to most tracks below.
  const std::string endOfTrack = "00 FF 2F 00";
  const ReadableCase cases[] = {
      {"several channels and tracks; notes, controllers, pitch bend and pressure around them",
       MidiFile({"00 C0 05 00 90 3C 40 10 80 3C 00 " + endOfTrack,
                 "00 B1 00 08 00 C1 30 00 E1 00 40 00 D1 10 00 A1 3C 10 00 C9 19 " + endOfTrack}),
       {5, 25, 48}},
      {"running status repeats a program change",
       MidiFile({"00 C2 07 10 08 81 00 09 " + endOfTrack}),
       {7, 8, 9}},
      // The player keeps a meta event's status running: 01 is then a text event's type.
      {"running status after a meta event", MidiFile({"00 C0 04 00 FF 03 00 00 01 00 " + endOfTrack}), {4}},
      {"running status carries into the next track", MidiFile({"00 C3 0A", "00 0B " + endOfTrack}), {10, 11}},
      {"system exclusive and meta data are skipped, not read as events",
       MidiFile({"00 F0 03 C0 10 F7 00 FF 01 02 C0 11 00 C0 12 " + endOfTrack}),
       {18}},
      {"a track ends at its end-of-track event", MidiFile({endOfTrack + " 00 C0 20", "00 C0 21"}), {33}},
      {"a program above 127 selects no preset", MidiFile({"00 C0 80 " + endOfTrack}), {}},
      {"a chunk of another kind is skipped",
       MidiFile({"00 C0 01"}) + "XTRA" + BigEndian32Bytes(2) + HexBytes("C0 02"),
       {1}},
      {"a chunk name that is not ASCII ends the file for the player",
       MidiFile({"00 C0 01"}) + HexBytes("FF 54 72 6B 00 00 00 03 00 C0 02"),
       {1}},
      {"a track cut short by the end of the file is read as far as it goes",
       MidiFile({"00 C0 01"}) + "MTrk" + BigEndian32Bytes(100) + HexBytes("00 C0 02"),
       {1, 2}},
  };
  for (const ReadableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ProgramSet> programs = ProgramsInMidi(c.file);
    // Asserting first keeps a refused file from passing as an empty list, which is also what
    // Programs gives for nullopt.
    ASSERT_TRUE(programs.has_value());
    EXPECT_EQ(Programs(programs), c.programs);
  }
}

TEST(ProgramsInMidi, RefusesAFileItCannotReadAsThePlayerDoes) {
  // A valid one-track file that several of the broken variants below start from.
  const std::string file = MidiFile({"00 C0 05 00 FF 2F 00"});
  std::string longHeader = file;
  // After the four-byte chunk name, bytes 4 to 7 hold the big-endian header length, so this turns
  // the length 6 into 7.
  longHeader[7] = 7;
  // In the crossing case, the second file's first 14 bytes are its header chunk (name, length and
  // six data bytes); dropping them leaves only its track chunk, so the first track ends right
  // after C0 and its program byte lies in the next chunk.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"a header alone, cut short", file.substr(0, 10)},
      {"not MIDI", "RIFF" + file.substr(4)},
      {"a header of another length", longHeader},
      {"a data byte before any status", MidiFile({"00 05 00 FF 2F 00"})},
      {"an event crossing its track's end", MidiFile({"00 C0"}) + MidiFile({"05"}).substr(14)},
      {"a delta time of five bytes", MidiFile({"81 81 81 81 00 C0 05"})},
      {"a meta event longer than its track", MidiFile({"00 FF 01 10 41"})},
      {"a system message the player refuses", MidiFile({"00 F2 00 00 C0 05"})},
      {"an end of track with data", MidiFile({"00 FF 2F 01 00 00 C0 05"})},
      {"a chunk length the player reads as negative", file + "MTrk" + HexBytes("80 00 00 00 00 C0 05")},
  };
  // Each file must give nullopt, not a partial set of the programs read before the trouble.
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ProgramsInMidi(bytes), std::nullopt);
  }
}

}  // namespace
}  // namespace jadeink::audio
