// A look at a MIDI file before it is played: the reasons the player would play nothing.
#pragma once

#include <optional>
#include <string>

namespace jadeink::audio {

// What keeps the file at `path` from being a piece to play, worded to follow its path ("is not
// a MIDI file", "is cut short: ..."); nothing for a readable file of whole MIDI chunks with at
// least one track.
std::optional<std::string> MidiFileProblem(const std::string& path);

}  // namespace jadeink::audio
