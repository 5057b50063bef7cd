// Reading a MIDI track's events the way FluidSynth's player reads them.
#pragma once

#include <string_view>

#include "audio/midi_programs.h"

namespace jadeink::audio {

// Reads the events of one track chunk's data, `track`, as the player does. True when they end at
// the track's end-of-track event or exactly at the chunk's end; false when one runs past the
// chunk's end (the player would then read on inside the next chunk) or could not be read by the
// player. `runningStatus` (0 before the first track) is the last status byte of any kind, which
// outlives meta and system-exclusive events and tracks, as in the player. Every program named by
// a program change is added to `programs`.
bool ReadTrackAsThePlayerDoes(std::string_view track, int& runningStatus, ProgramSet& programs);

}  // namespace jadeink::audio
