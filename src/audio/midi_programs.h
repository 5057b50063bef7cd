// The instrument programs a MIDI file's program changes can select, read the way the player reads it.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>

namespace jadeink::audio {

using ProgramSet = std::bitset<128>;

// Every program (0 to 127) named by a program-change event in any track of `midiFile`, following
// FluidSynth's reading of the file: tracks start after a six-byte header, running status outlives
// meta and system-exclusive events and tracks, a track ends at its end-of-track event. Nothing when
// the file could be read otherwise than so (an event crossing its track's end, a bad length, a
// header of another size): its program changes cannot be known for certain.
std::optional<ProgramSet> ProgramsInMidi(std::string_view midiFile);

}  // namespace jadeink::audio
