// A look at a MIDI file before the player reads it: the reasons it would play nothing, or read on
// for ever.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jadeink::audio {

// What keeps `bytes`, a whole MIDI file, from being a piece to play, worded to follow its path
// ("is not a MIDI file", "is cut short: ..."); nothing for a file the player reads safely: a
// header of the six bytes it reads, with a format of 0 to 2 and ticks per beat, then whole chunks
// to the end, of which those it reads as tracks are tracks whose events it reads within them.
std::optional<std::string> MidiProblem(std::string_view bytes);

// The same for the file at `path`, or why it cannot be read.
std::optional<std::string> MidiFileProblem(const std::string& path);

}  // namespace jadeink::audio
